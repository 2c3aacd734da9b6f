/*
 * Works on a flat list of entries in tree order, where an entry's branch is the run of
 * deeper-level entries right after it. Confirm turns the highlighted entry into the range First_
 * to Last_. ChooseGrammar then draws random entries from that range and lets PickGrammar choose a
 * file by use counts that last as long as the catalogue. Confirm must have succeeded once before
 * ChooseGrammar, which otherwise throws.
 */
#include "catalogue/topic_catalogue.h"

#include "grammar/integer.h"
#include "platform/error.h"
#include "platform/random.h"
#include "platform/text.h"

#include <algorithm>

namespace {

const std::string& NoGrammars() {
    static const std::string text = platform::Cp("Нет Грамматик");
    return text;
}

} // namespace

// Both tables run parallel to the Grammars of each entry, so the same entry and position index all
// three.
TTopicCatalogue::TTopicCatalogue(std::vector<TopicEntry> entries) : Entries_(std::move(entries)) {
    for (const TopicEntry& entry : Entries_) {
        GrammarWeights_.emplace_back();
        for (const std::string& name : entry.Grammars) GrammarWeights_.back().push_back(GrammarWeight(name));
        GrammarUses_.emplace_back(entry.Grammars.size(), 0);
    }
}

int TTopicCatalogue::GrammarWeight(const std::string& fileName) {
    const std::size_t n = fileName.size();
    // In "addv3.grm" the sixth character from the end is 'v' and the fifth is '3', which gives 3.
    if (n >= 6 && fileName[n - 6] == 'v' && fileName[n - 5] >= '2' && fileName[n - 5] <= '9') return fileName[n - 5] - '0';
    return 1;
}

int TTopicCatalogue::Weight(int k, int position) const {
    if (k < 0 || k >= TopicCount() || position < 0) return 1;
    const auto& weights = GrammarWeights_[static_cast<std::size_t>(k)];
    return static_cast<std::size_t>(position) < weights.size() ? weights[static_cast<std::size_t>(position)] : 1;
}

std::string TTopicCatalogue::TopicCode(int k) const {
    if (k < 0 || k >= TopicCount()) return {};
    const std::string& heading = Entries_[static_cast<std::size_t>(k)].Heading;
    const auto space = heading.find(' ');
    return space == std::string::npos ? heading : heading.substr(space + 1);
}

std::optional<int> TTopicCatalogue::PointsOf(int k) const {
    if (k < 0 || k >= TopicCount()) return 0;
    const std::string& heading = Entries_[static_cast<std::size_t>(k)].Heading;
    const auto space = heading.find(' ');
    try {
        // ToInteger reports bad text by TError; it becomes an empty result here, so that only
        // TopicPoints decides about a message.
        return ToInteger(space == std::string::npos ? std::string() : heading.substr(0, space));
    } catch (const TError&) {
        return std::nullopt;
    }
}

int TTopicCatalogue::TopicPoints(int k) const {
    const std::optional<int> points = PointsOf(k);
    if (!points && OnError_) OnError_(platform::Cp("Ошибка чтения баллов за тему"));
    return points.value_or(0);
}

bool TTopicCatalogue::Confirm() {
    if (Current_ < 0 || Current_ >= TopicCount()) return false;
    const int level = Entries_[static_cast<std::size_t>(Current_)].Level;
    // With levels 0 1 2 1 0 and Current_ 1, next stops at 3 and the branch is 1 to 2; a leaf gives
    // First_ equal to Last_.
    int next = Current_ + 1;
    while (next < TopicCount() && Entries_[static_cast<std::size_t>(next)].Level > level) ++next;
    First_ = Current_;
    Last_ = next - 1;
    return true;
}

std::string TTopicCatalogue::PickGrammar(int k) {
    const auto& names = Entries_[static_cast<std::size_t>(k)].Grammars;
    if (names.empty()) return NoGrammars();
    const auto& weights = GrammarWeights_[static_cast<std::size_t>(k)];
    auto& uses = GrammarUses_[static_cast<std::size_t>(k)];
    const int count = static_cast<int>(names.size());
    // Integer division keeps the load of a weight 3 file at 0 for its first three uses, while a
    // weight 1 file reaches 1 after one.
    const auto load = [&](int i) { return uses[static_cast<std::size_t>(i)] / weights[static_cast<std::size_t>(i)]; };
    int least = load(0);
    for (int i = 1; i < count; ++i) least = std::min(least, load(i));
    // The redraw ends because at least one file has the least load.
    int b = platform::Random() % count;
    while (load(b) > least) b = platform::Random() % count;
    ++uses[static_cast<std::size_t>(b)];
    return names[static_cast<std::size_t>(b)];
}

SelectGrammatik TTopicCatalogue::ChooseGrammar() {
    if (First_ < 0) throw TError(platform::Cp("Пользователем не выбрана ни одна тема"));
    // One topic gets 5 attempts, a branch of four entries 35; the bound matters because a branch
    // may hold no usable file.
    const int attempts = (Last_ - First_) * 10 + 5;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const int k = First_ + platform::Random() % (Last_ - First_ + 1);
        const std::string g = PickGrammar(k);
        const std::string ending = platform::UpperCase(g.size() >= 3 ? g.substr(g.size() - 3) : g);
        // A DOC file is accepted only when a single topic is selected; a skipped one has already
        // been counted as used.
        if (g == NoGrammars() || (ending == "DOC" && First_ != Last_)) continue;
        return ChoiceOf(k, g);
    }
    throw TError(platform::Cp("В этом файле меню в выбранной теме нет подключённых грамматик"));
}

SelectGrammatik TTopicCatalogue::ChoiceOf(int k, const std::string& g) const {
    const std::string& heading = Entries_[static_cast<std::size_t>(k)].Heading;
    const auto space = heading.find(' ');
    // The title keeps the space that TopicCode drops: "3 B01" gives " B01".
    return {k, HelpFor(k), space == std::string::npos ? heading : heading.substr(space), g};
}

std::string TTopicCatalogue::HelpFor(int k) const {
    // Starting one above its own level lets entry k itself qualify; afterwards only shallower
    // entries do, which passes over siblings and their children.
    int below = Entries_[static_cast<std::size_t>(k)].Level + 1;
    for (int i = k; i >= 0; --i) {
        const TopicEntry& entry = Entries_[static_cast<std::size_t>(i)];
        if (entry.Level >= below) continue;
        below = entry.Level;
        if (!entry.HelpName.empty()) return entry.HelpName;
    }
    return {};
}
