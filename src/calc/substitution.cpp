/*
 * Text rewriting done before an expression is scanned. ApplySubstitution replaces a pattern by a
 * "pattern=replacement" rule, and MarkUnaryMinus gives negation a character of its own so that the
 * scanner need not look at context. IsOperatorChar defines where names and numbers end, for both
 * the word test here and the scanner.
 */
#include "calc/substitution.h"

#include "calc/calcfailure.h"
#include "platform/text.h"

#include <algorithm>
#include <array>

bool IsOperatorChar(char c) {
    static const auto kTable = [] {
        // Indexed through unsigned char, because bytes above 127 can be negative as char.
        std::array<bool, 256> table{};
        for (const char o : kOperatorChars) table[static_cast<unsigned char>(o)] = true;
        return table;
    }();
    return kTable[static_cast<unsigned char>(c)];
}

namespace {

bool StartsOperand(char c) { return c == '(' || c == '/' || c == '*' || c == '^' || c == '+'; }

// With the pattern x, the x in "2*x" matches but the one in "exp" does not.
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
    // A rule whose pattern starts with a digit is skipped without a failure.
    if (platform::IsDigit(pattern[0])) return;
    const bool everywhere = IsOperatorChar(pattern[0]);
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, from)) {
        out.append(text, from, at - from);
        if (everywhere || StandsAsWord(text, at, pattern.size())) out += replacement;
        else out += pattern;
        // The search resumes in the old text after the match, so inserted text is not searched
        // again and "x=x+1" ends after one replacement per x.
        from = at + pattern.size();
        // Limits growth during the loop; a text already above the limit may still keep its own
        // length.
        if (out.size() > std::max(kMaxSubstitutedText, text.size())) CalcFail("long");
    }
    // The pattern is not empty, so zero means that nothing matched.
    if (from == 0) return;
    out.append(text, from, std::string::npos);
    text = std::move(out);
}

// Every '-' that starts an operand becomes the negation '|': in one pass, the
// rules "(-=(|", "/-=/|", "*-=*|", "^-=^|", "+-=+|" and then "--=+" applied in
// that order, and finally a '-' in the first position.
void MarkUnaryMinus(std::string& text) {
    if (text.empty()) CalcFail("empty");
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t i = text.find('-'); i != std::string::npos; i = text.find('-', from)) {
        out.append(text, from, i - from);
        from = i + 1;
        // Looks at the original text: "2*-3" becomes "2*|3", while "5--3" takes the next branch
        // and becomes "5+3".
        if (i > 0 && StartsOperand(text[i - 1])) {
            out += '|';
        } else if (from < text.size() && text[from] == '-') {
            out += '+';
            ++from;
        } else {
            out += '-';
        }
    }
    out.append(text, from, std::string::npos);
    if (out[0] == '-') out[0] = '|';
    text = std::move(out);
}
