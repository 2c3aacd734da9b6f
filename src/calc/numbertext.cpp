/*
 * Turns a double into the calculator's number text by placing the separator among its significant
 * digits according to the decimal exponent.
 */
#include "calc/numbertext.h"

#include "calc/calcfailure.h"
#include "platform/number_format.h"

#include <cmath>

std::string NumberText(double value) {
    if (!std::isfinite(value)) CalcFail("overflow");
    // Negative zero also compares equal, so it loses its sign.
    if (value == 0) return "0";
    std::string digits;
    int exponent = 0;
    platform::SignificantDigits15(value, digits, exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const char separator = platform::kDecimalSeparator;
    std::string out = value < 0 ? "-" : "";
    // 1.5e20 becomes "1.5E20" with '.' as separator.
    if (exponent < -5 || exponent >= 15) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += separator + digits.substr(1);
        return out + "E" + std::to_string(exponent);
    }
    // 0.05 has exponent -2, so one zero goes before the 5.
    if (exponent < 0) return out + "0" + separator + std::string(-exponent - 1, '0') + digits;
    const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
    // 1200 has digits "12" and exponent 3: four integer digits, so two zeros are added.
    if (digits.size() <= integerDigits) return out + digits + std::string(integerDigits - digits.size(), '0');
    return out + digits.substr(0, integerDigits) + separator + digits.substr(integerDigits);
}
