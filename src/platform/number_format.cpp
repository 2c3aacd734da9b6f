/*
 * Converts doubles to text and back with std::to_chars and std::from_chars, which ignore the
 * process locale. The writers format into a stack buffer and copy out what they need. The reader
 * turns the separator into the "." from_chars expects and accepts the number only if the entire
 * text was consumed.
 */
#include "platform/number_format.h"

#include <charconv>
#include <cmath>

namespace platform {

std::string FixedText(double value, int decimals) {
    // Room for a sign, the 309 integer digits of the largest double, the point and 89 places; a
    // result that does not fit gives an empty text.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ec == std::errc() ? result.ptr : buffer);
}

void SignificantDigits15(double value, std::string& digits, int& exponent) {
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14).ptr;
    const std::string text(buffer, end); // d.dddddddddddddde[+-]xx
    // 1234.5 is written as 1.23450000000000e+03, giving the digits 123450000000000 and the
    // exponent 3.
    digits = text.substr(0, 1) + text.substr(2, 14);
    const std::size_t e = text.find('e');
    exponent = 0;
    const char* from = text.data() + e + 1;
    if (*from == '+') ++from;
    std::from_chars(from, text.data() + text.size(), exponent);
}

std::optional<double> ReadNumberText(std::string_view text) {
    std::string plain(text);
    for (char& c : plain)
        if (c == kDecimalSeparator) c = '.';
    const char* begin = plain.data();
    const char* end = begin + plain.size();
    if (begin != end && *begin == '+') ++begin;
    // from_chars takes no leading "+" but would take "inf", "nan" and hex
    // digits without a prefix: only digits may start the number.
    const char* first = begin != end && *begin == '-' ? begin + 1 : begin;
    if (first == end || !((*first >= '0' && *first <= '9') || *first == '.')) return std::nullopt;
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::general);
    // "12abc" stops early and "1e999" is out of range; both give no value.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

} // namespace platform
