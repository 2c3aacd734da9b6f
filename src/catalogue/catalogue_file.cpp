/*
 * Turns the UTF-8 topic catalogue into a TCatalogueFile in one pass over its lines. ParseLine
 * sorts every line into a setting, a section header, a topic or a topic's attribute, and the
 * section header chooses which tree later topics go to. An attribute belongs to the last topic
 * added, so the order of the lines carries meaning. The first broken rule ends the parse with a
 * TError, and no partial result comes out. The trees are stored as flat lists with levels, which
 * TopicTree nests on request.
 */
#include "catalogue/catalogue_file.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"

#include <cctype>

namespace {

using platform::Cp;

// Good for one Parse call: the line counter, the open section and the collected data are not
// reset.
class TCatalogueParser {
public:
    explicit TCatalogueParser(const std::string& name) : Name_(name) {}

    TCatalogueFile Parse(std::string_view utf8) {
        if (utf8.size() > kMaxCatalogueSize) Fail("файл больше 1 МБ", 0);
        // Running while from equals the size also takes a last line without a newline; from then
        // becomes size + 1 and ends the loop.
        for (std::size_t from = 0; from <= utf8.size(); ++LineNumber_) {
            auto end = utf8.find('\n', from);
            if (end == std::string_view::npos) end = utf8.size();
            std::string_view line = utf8.substr(from, end - from);
            // Dropping the '\r' first keeps Windows line ends out of the names and out of the
            // length limit.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            ParseLine(line);
            from = end + 1;
        }
        if (File_.Version.empty()) Fail("нет строки version:", 0);
        return File_;
    }

    [[noreturn]] void Fail(const std::string& utf8Reason, int line) const {
        std::string message = Cp("Не найден или неправильно раскодирован файл ") + Name_ + " !!!";
        if (line > 0) message += Cp("\nСтрока ") + std::to_string(line) + ": " + Cp(utf8Reason);
        else message += "\n" + Cp(utf8Reason);
        throw TError(message);
    }

private:
    void ParseLine(std::string_view line) {
        const auto indent = line.find_first_not_of(' ');
        if (indent == std::string_view::npos) return;
        const std::string_view body = line.substr(indent);
        if (body[0] == '#') return;
        // Counts UTF-8 bytes with the indentation, before conversion. Blank lines and comments
        // have already returned and may be longer.
        if (line.size() > kMaxCatalogueLine) Fail("строка длиннее 1000 байт", LineNumber_);
        if (body[0] == '\t') Fail("табуляция вместо пробелов", LineNumber_);
        const std::string text = Trim(ToCp(body));
        // Settings and section headers count only at column 0. Indented by two spaces, "[exam]" is
        // taken as a topic heading.
        if (indent == 0 && text.rfind("version:", 0) == 0) {
            File_.Version = Trim(text.substr(8));
        } else if (indent == 0 && text.rfind("grade:", 0) == 0) {
            Grades(text.substr(6));
        } else if (indent == 0 && text[0] == '[') {
            if (text == "[training]") Tree_ = &File_.Training;
            else if (text == "[exam]") Tree_ = &File_.Exam;
            else Fail("неизвестный раздел", LineNumber_);
            // Makes the first topic after a header start at level 0 and refuses attributes until
            // there is one, even when the section is opened a second time.
            NodeIndent_ = -1;
        } else if (text.rfind("help:", 0) == 0 || text.rfind("gra:", 0) == 0) {
            Attribute(text, static_cast<int>(indent));
        } else {
            Node(text, static_cast<int>(indent));
        }
    }

    // Three whole per cents, each above the one before, at most 100.
    void Grades(const std::string& values) {
        std::array<int, 3> shares{};
        std::size_t at = 0;
        int previous = 0;
        const auto refuse = [this] { Fail("grade: ждёт три числа от 1 до 100 по возрастанию", LineNumber_); };
        for (int& share : shares) {
            at = values.find_first_not_of(' ', at);
            if (at == std::string::npos || !std::isdigit(static_cast<unsigned char>(values[at])))
                refuse();
            share = 0;
            // Stopping once share passes 100 keeps a long run of digits from overflowing: "1000"
            // goes 1, 10, 100, 1000 and is refused.
            for (; at < values.size() && std::isdigit(static_cast<unsigned char>(values[at])) && share <= 100; ++at)
                share = share * 10 + (values[at] - '0');
            // As previous starts at 0, this also refuses a first value of 0.
            if (share <= previous || share > 100) refuse();
            previous = share;
        }
        if (values.find_first_not_of(' ', at) != std::string::npos) refuse();
        // Stored only after all three values have passed, so the thresholds are set completely or
        // not at all.
        File_.GradeThresholds = shares;
    }

    void Node(const std::string& heading, int indent) {
        if (!Tree_) Fail("тема вне разделов [training] и [exam]", LineNumber_);
        if (indent % 2 != 0) Fail("отступ не кратен двум пробелам", LineNumber_);
        const int level = indent / 2;
        // -1 stands for "no topic yet", which leaves 0 as the only level allowed next. After a
        // topic of level 0, an indent of 4 gives level 2 and is refused; going back up may skip
        // levels.
        const int previous = Tree_->empty() || NodeIndent_ < 0 ? -1 : Tree_->back().Level;
        if (level > previous + 1) Fail("тема глубже предыдущей больше чем на уровень", LineNumber_);
        if (Tree_->size() == kMaxTopics) Fail("больше 100 тем в дереве", LineNumber_);
        Tree_->push_back({{}, heading, {}, level});
        NodeIndent_ = indent;
    }

    void Attribute(const std::string& text, int indent) {
        if (!Tree_ || NodeIndent_ < 0) Fail("help: или gra: без темы", LineNumber_);
        // Only has to be deeper than the topic; unlike a topic's indent it need not be even.
        if (indent <= NodeIndent_) Fail("help: или gra: должна стоять правее своей темы", LineNumber_);
        TopicEntry& entry = Tree_->back();
        // ParseLine passes on only "help:" and "gra:", so the first letter decides; 5 and 4 are
        // the lengths of those prefixes.
        const bool help = text[0] == 'h';
        const std::string value = Trim(text.substr(help ? 5 : 4));
        if (value.empty()) Fail("пустое имя файла", LineNumber_);
        // The trainer reads only its own tree; an exam grammar may carry its sign.
        const std::string path = !help && (value[0] == '+' || value[0] == '-') ? value.substr(1) : value;
        if (!platform::IsTreePath(path)) Fail("путь ведёт за пределы дерева данных", LineNumber_);
        if (help) {
            if (!entry.HelpName.empty()) Fail("у темы второй файл помощи", LineNumber_);
            entry.HelpName = value;
        } else {
            if (entry.Grammars.size() == kMaxGrammars) Fail("больше 100 грамматик у темы", LineNumber_);
            // Keeps the sign that was left out of the path check.
            entry.Grammars.push_back(value);
        }
    }

    // A conversion error knows no line, so it is replaced by one that names the line.
    std::string ToCp(std::string_view utf8) const {
        try {
            return platform::FromUtf8(utf8);
        } catch (const TError&) {
            Fail("символ вне кодовой страницы 1251", LineNumber_);
        }
    }

    static std::string Trim(const std::string& s) {
        const auto first = s.find_first_not_of(' ');
        if (first == std::string::npos) return {};
        return s.substr(first, s.find_last_not_of(' ') - first + 1);
    }

    std::string Name_;
    TCatalogueFile File_;
    // Points into File_; null until the first section header.
    std::vector<TopicEntry>* Tree_ = nullptr;
    int NodeIndent_ = -1; // indentation of the last node of the section
    int LineNumber_ = 1;
};

// Takes the run of entries at this level, giving each the deeper entries that follow it. next is
// shared by all recursion depths, so each entry is used once: levels 0, 1, 1, 0 give two roots,
// the first with two children. It relies on levels rising by one at most, as Node enforces.
void AddChildren(const std::vector<TopicEntry>& entries, std::size_t& next, int level, std::vector<TTopicNode>& into) {
    while (next < entries.size() && entries[next].Level == level) {
        into.push_back({entries[next++], {}});
        AddChildren(entries, next, level + 1, into.back().Children);
    }
}

} // namespace

TCatalogueFile ParseCatalogue(std::string_view utf8, const std::string& name) { return TCatalogueParser(name).Parse(utf8); }

TCatalogueFile ReadCatalogue() {
    std::string bytes;
    if (!platform::ReadFileBytes(kCatalogueFileName, bytes))
        TCatalogueParser(kCatalogueFileName).Fail("файл не найден или не читается", 0);
    return ParseCatalogue(bytes, kCatalogueFileName);
}

std::vector<TTopicNode> TopicTree(const std::vector<TopicEntry>& entries) {
    std::vector<TTopicNode> roots;
    std::size_t next = 0;
    AddChildren(entries, next, 0, roots);
    return roots;
}

// Reads and parses the whole file on each call, so a mistake in either tree makes this fail as
// well. The two functions below do the same.
std::string GetVer() { return ReadCatalogue().Version; }

std::vector<TopicEntry> FillTreeViewForKelt() { return ReadCatalogue().Training; }

std::vector<TTopicNode> FillTreeViewForVorbit() { return TopicTree(ReadCatalogue().Exam); }
