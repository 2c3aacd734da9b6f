/*
 * Rewrites marker pairs in plain text into quotients or coloured lines. RewritePairs finds the
 * pairs and hands their content to Quotient or ColourBlock; Quotient reads operands with
 * ReadDecimal and writes the result with CutNumber. Content that cannot be divided comes back as
 * it was, while its markers still go. The numeric pass runs before the colour pass.
 */
#include "formula/shortcuts.h"

#include "platform/number_format.h"

#include <cmath>
#include <optional>

namespace formula {

namespace {

std::optional<double> ReadDecimal(const std::string& text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    }
    // Takes 5, -5. and .5; a lone sign, a space or an exponent gives nullopt.
    if (digits == 0 || i != text.size()) return std::nullopt;
    return platform::ReadNumberText(text);
}

// Cuts toward zero to `decimals` places and writes without trailing zeros.
std::string CutNumber(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // The small allowance keeps 0.7/0.1 at 7 rather than 6.999.
    double cut = std::trunc(value * scale + (value < 0 ? -1e-9 : 1e-9)) / scale;
    if (cut == 0) cut = 0; // no "-0"
    std::string text = platform::FixedText(cut, decimals);
    // Without a point, as with 0 decimals, trailing zeros count: 120 must not become 12.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

std::string Quotient(const std::string& content, int decimals) {
    std::string plain;
    for (char c : content)
        if (c != '(' && c != ')') plain += c;
    std::size_t slash = plain.find('/');
    if (slash == std::string::npos) return content;
    auto quotient = ReadDecimal(plain.substr(0, slash));
    // a/b/c divides from the left, as the calculator does: (a/b)/c.
    while (quotient && slash != std::string::npos) {
        const std::size_t next = plain.find('/', slash + 1);
        // For 12/3/2 the first round cuts out 3 and gives 4; the second finds no further slash,
        // takes the rest, 2, and gives 2.
        const auto divisor = ReadDecimal(plain.substr(slash + 1, next == std::string::npos ? next : next - slash - 1));
        if (!divisor || *divisor == 0) return content;
        quotient = *quotient / *divisor;
        slash = next;
    }
    // Empty when the first operand is not a number, as the loop is then skipped.
    if (!quotient || !std::isfinite(*quotient)) return content;
    return CutNumber(*quotient, decimals);
}

// Rewrites every open ... close marker pair with `rewrite`, looking again
// just before each replacement so markers formed by it are found too.
template <class TRewrite>
std::string RewritePairs(std::string text, const std::string& open, const std::string& close, TRewrite rewrite) {
    std::size_t from = 0;
    for (;;) {
        const std::size_t begin = text.find(open, from);
        if (begin == std::string::npos) break;
        const std::size_t end = text.find(close, begin + open.size());
        if (end == std::string::npos) break;
        const std::string replacement = rewrite(text.substr(begin + open.size(), end - begin - open.size()));
        text.replace(begin, end + close.size() - begin, replacement);
        // One step back lets the character before the replacement join a new marker: ##<<8/2>#>#
        // becomes #<8/2>#, which then becomes 4.
        from = begin > 0 ? begin - 1 : 0;
    }
    return text;
}

std::string ColourBlock(const std::string& content, char marker) {
    const std::string one(1, marker), two(2, marker);
    std::string block = one;
    for (std::size_t i = 0; i < content.size(); ++i) {
        if (content.compare(i, 2, "\r\n") == 0) {
            block += one + "\r\n" + one;
            ++i;
        } else {
            block += content[i];
        }
    }
    block += one;
    // Searching again from the same place shrinks longer runs too, so *** becomes *. Content *a
    // gives **a* and then *a*.
    for (std::size_t at = block.find(two); at != std::string::npos; at = block.find(two, at)) block.replace(at, 2, one);
    return block;
}

} // namespace

std::string RewriteNumericShortcuts(std::string text) {
    text = RewritePairs(std::move(text), "#<", ">#", [](const std::string& c) { return Quotient(c, 3); });
    return RewritePairs(std::move(text), "*<", ">*", [](const std::string& c) { return Quotient(c, 0); });
}

std::string RewriteColourBlocks(std::string text) {
    for (char marker : {'*', '#', '$'}) {
        const std::string m(2, marker);
        text = RewritePairs(std::move(text), m + "[", "]" + m, [marker](const std::string& c) { return ColourBlock(c, marker); });
    }
    return text;
}

// Colour blocks first would merge markers: **[*<7/2>*]** would turn into *<7/2>* and then 3,
// losing its colour, where this order gives **[3]** and then *3*.
std::string RewriteShortcuts(const std::string& text) { return RewriteColourBlocks(RewriteNumericShortcuts(text)); }

} // namespace formula
