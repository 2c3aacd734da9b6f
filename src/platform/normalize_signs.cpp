#include "platform/normalize_signs.h"

namespace {

constexpr char kNotEqual = static_cast<char>(254);

void DropSpacesOutsideQuotes(std::string& text) {
    std::string out;
    bool inside = false;
    for (const char c : text) {
        if (c == '"') inside = !inside;
        if (c != ' ' || inside) out += c;
    }
    text = out;
}

// "+-" and "-+" become "-", "<>" and code 20 the not-equal sign, in one
// left-to-right pass that never looks back at what it wrote; the last
// character is left as it is.
void FoldSignPairs(std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t j = 0;
    for (; j + 1 < text.size(); ++j) {
        const char c = text[j], next = text[j + 1];
        if ((c == '+' && next == '-') || (c == '-' && next == '+')) {
            out += '-';
            ++j;
        } else if (c == '<' && next == '>') {
            out += kNotEqual;
            ++j;
        } else {
            out += c == 20 ? kNotEqual : c;
        }
    }
    out.append(text, j, std::string::npos);
    text = std::move(out);
}

// "--" becomes "+", or nothing between two opening parentheses, in one
// left-to-right pass; a pair whose second minus ends the text stays.
void FoldDoubleMinus(std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t j = 0;
    while (j + 2 < text.size()) {
        if (text[j] != '-' || text[j + 1] != '-') {
            out += text[j++];
        } else if (!out.empty() && out.back() == '(' && text[j + 2] == '(') {
            out += '(';
            j += 3;
        } else {
            out += '+';
            j += 2;
        }
    }
    out.append(text, j, std::string::npos);
    text = std::move(out);
}

} // namespace

void NormalizeSigns(std::string& text) {
    DropSpacesOutsideQuotes(text);
    FoldSignPairs(text);
    FoldDoubleMinus(text);
}
