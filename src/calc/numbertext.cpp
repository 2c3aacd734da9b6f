#include "calc/numbertext.h"

#include "calc/calcfailure.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

char DecimalSeparator() {
    const char* point = std::localeconv()->decimal_point;
    return point && *point ? *point : '.';
}

// The 15 significant digits of |value| and its decimal exponent.
void Digits15(double value, std::string& digits, int& exponent) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const std::string text = buffer; // d.ddddddddddddddde[+-]xx
    digits = text.substr(0, 1) + text.substr(2, 14);
    exponent = std::atoi(text.c_str() + text.find('e') + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

} // namespace

std::string NumberText(double value) {
    if (!std::isfinite(value)) CalcFail("overflow");
    if (value == 0) return "0";
    std::string digits;
    int exponent = 0;
    Digits15(value, digits, exponent);
    const char separator = DecimalSeparator();
    std::string out = value < 0 ? "-" : "";
    if (exponent < -5 || exponent >= 15) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += separator + digits.substr(1);
        return out + "E" + std::to_string(exponent);
    }
    if (exponent < 0) return out + "0" + separator + std::string(-exponent - 1, '0') + digits;
    const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) return out + digits + std::string(integerDigits - digits.size(), '0');
    return out + digits.substr(0, integerDigits) + separator + digits.substr(integerDigits);
}
