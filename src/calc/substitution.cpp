#include "calc/substitution.h"

#include "calc/calcfailure.h"
#include "platform/text.h"

bool IsOperatorChar(char c) { return kOperatorChars.find(c) != std::string_view::npos; }

namespace {

bool StandsAsWord(const std::string& text, std::size_t at, std::size_t length) {
    const bool before = at == 0 || IsOperatorChar(text[at - 1]);
    const bool after = at + length >= text.size() || IsOperatorChar(text[at + length]);
    return before && after;
}

} // namespace

void ApplySubstitution(std::string& text, std::string_view rule) {
    const std::size_t equals = rule.find('=');
    if (equals == std::string_view::npos) CalcFail("TNCT6");
    const std::string_view pattern = rule.substr(0, equals);
    const std::string_view replacement = rule.substr(equals + 1);
    if (pattern.empty()) CalcFail("TNCT6");
    if (platform::IsDigit(pattern[0])) return;
    const bool everywhere = IsOperatorChar(pattern[0]);
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, from)) {
        out.append(text, from, at - from);
        if (everywhere || StandsAsWord(text, at, pattern.size())) out += replacement;
        else out += pattern;
        from = at + pattern.size();
    }
    if (from == 0) return;
    out.append(text, from, std::string::npos);
    text = std::move(out);
}
