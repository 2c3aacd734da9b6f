// Loading a grammar text into the engine's rule table.
#include "grammar/engine.h"
#include "grammar/integer.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Part(const std::string& text, std::size_t from, std::size_t length) {
    return from < text.size() ? text.substr(from, length) : std::string();
}

// A header field outside the rule table would index past it.
int HeaderField(const std::string& text, std::size_t from, int limit) {
    const int value = ToInteger(Part(text, from, 2));
    if (value < 0 || value >= limit)
        throw TError(platform::Cp("Неправильный заголовок правила '") + platform::Excerpt(text.substr(0, 7)) + "'");
    return value;
}

// "\" stands for a space, "~" vanishes, a line starting with "-" joins the
// line before it.
std::string UnescapeBody(const std::string& body) {
    std::string out;
    out.reserve(body.size());
    for (const char c : body) {
        if (c == '\\') {
            out += ' ';
        } else if (c == '~') {
            continue;
        } else if (c == '-' && out.size() >= 2 && out.compare(out.size() - 2, 2, "\r\n") == 0) {
            out.resize(out.size() - 2);
        } else {
            out += c;
        }
    }
    return out;
}

[[noreturn]] void TooLarge() {
    throw TError(platform::Cp("Файл задачи больше ") + std::to_string(TEngine::MaxGrammarSize / 1024) + platform::Cp(" КБ."));
}

} // namespace

void TEngine::ClearRules() {
    for (TRule& rule : Rules) {
        rule.Text.clear();
        rule.Defined = false;
    }
}

// The signature is checked, so that a file of other keys is refused as
// such instead of being read as garbage; an empty file has no rules. A
// file beyond the bound is refused before it is read.
void TEngine::LoadGrammar(const std::string& grammarFile) {
    if (platform::FileSize(grammarFile) > static_cast<long long>(MaxGrammarSize + TCipherKeys::SignatureLength))
        TooLarge();
    const TCrypt crypt(Keys_ ? *Keys_ : DataTreeKeys());
    const std::string header = crypt.ReadHeader(grammarFile);
    if (!header.empty() && header != crypt.Signature()) throw TError(WrongKeyMessage());
    LoadGrammarText(crypt.ReadBody(grammarFile));
}

void TEngine::LoadGrammarText(const std::string& body) {
    ParsedCount = 0;
    if (body.size() > MaxGrammarSize) TooLarge();
    std::string text = body;
    const auto star = text.find('*');
    if (star == std::string::npos) {
        text.erase(0, 2);
    } else {
        if (star > 0) PanelKind = ToInteger(text.substr(0, star));
        text.erase(0, star + 3);
    }
    // A rule starts at a line whose first two characters are digits and
    // which goes on after them.
    std::string pending;
    std::size_t start = 0;
    for (auto cr = text.find("\r\n"); cr != std::string::npos; cr = text.find("\r\n", start)) {
        const bool ruleFollows = cr + 4 < text.size() && IsDigit(text[cr + 2]) && IsDigit(text[cr + 3]);
        if (ruleFollows) {
            ParseRule(pending + text.substr(start, cr - start));
            pending.clear();
        } else {
            pending += text.substr(start, cr + 2 - start);
        }
        start = cr + 2;
    }
    ParseRule(pending + text.substr(start));
    if (ParsedCount == 0) {
        ClearRules(); // the previous grammar's task must not show
        throw TError(platform::Cp("В файле задачи нет ни одного правила."));
    }
}

void TEngine::ParseRule(const std::string& text) {
    if (text.empty()) return;
    const int limit = static_cast<int>(Rules.size());
    const int number = HeaderField(text, 0, limit);
    if (ParsedCount == 0) ClearRules();
    ++ParsedCount;
    TRule& rule = Rules[number];
    rule.Number = number;
    rule.Kind = Part(text, 2, 1) == "*" ? 3 : ToInteger(Part(text, 2, 1));
    rule.Link = HeaderField(text, 3, limit);
    rule.Variants = HeaderField(text, 5, MaxVariants);
    rule.Declared = rule.Variants;
    rule.Text = UnescapeBody(Part(text, 11, std::string::npos));
    rule.Defined = true;
}
