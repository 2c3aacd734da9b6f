#include "answer/normalize_answer.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

std::optional<double> ReadNumber(std::string text) {
    std::erase(text, '(');
    std::erase(text, ')');
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

// The quotient of "a/b" in its shortest form, the point as separator; cut to
// three decimals, or to the integer part.
std::optional<std::string> Quotient(const std::string& inner, bool integerPart) {
    const std::size_t slash = inner.find('/');
    if (slash == std::string::npos) return std::nullopt;
    std::string denominator = inner.substr(slash + 1);
    std::erase(denominator, '/');
    const auto a = ReadNumber(inner.substr(0, slash));
    const auto b = ReadNumber(denominator);
    if (!a || !b || *b == 0) return std::nullopt;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", *a / *b);
    std::string number = buffer;
    const std::size_t point = number.find_first_of(".,");
    if (point == std::string::npos) return number;
    if (integerPart) return number.substr(0, point);
    number[point] = '.';
    std::size_t digitsEnd = point + 1;
    while (digitsEnd < number.size() && number[digitsEnd] >= '0' && number[digitsEnd] <= '9') ++digitsEnd;
    if (digitsEnd > point + 4) number.erase(point + 4, digitsEnd - point - 4);
    return number;
}

// Replaces every open...close pair by its quotient, or by its inner text when
// that is no quotient. A close marker before the open one is not a pair.
void RewriteFractions(std::string& text, const std::string& open, const std::string& close, bool integerPart) {
    for (std::size_t a = text.find(open); a != std::string::npos; a = text.find(open, a)) {
        const std::size_t b = text.find(close, a + open.size());
        if (b == std::string::npos) return;
        const std::string inner = text.substr(a + open.size(), b - a - open.size());
        const std::string replacement = Quotient(inner, integerPart).value_or(inner);
        text.replace(a, b + close.size() - a, replacement);
    }
}

} // namespace

std::string NormalizeAnswerText(std::string text) {
    ReplaceAll(text, "PI", std::string("\xFC "));
    ReplaceAll(text, ",", ".");
    for (std::size_t space = text.find(' '); text.size() >= 2 && space != std::string::npos; space = text.find(' '))
        text.erase(space, 1);
    RewriteFractions(text, "#<", ">#", false);
    RewriteFractions(text, "*<", ">*", true);
    return text;
}
