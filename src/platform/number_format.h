#pragma once
#include <optional>
#include <string>
#include <string_view>

// Number texts of the system, written and read the same way whatever the
// process locale is: a learner's Russian desktop must not change a verdict.
namespace platform {

// The decimal separator of every number text the system writes and reads
// back. One setting, never taken from the process locale.
inline constexpr char kDecimalSeparator = '.';

// `value` in fixed notation with `decimals` places, rounded, with "." as
// markup and answer texts write numbers ("," separates in a formula).
std::string FixedText(double value, int decimals);

// The 15 significant digits of |value| (trailing zeros kept) and the decimal
// exponent of the first.
void SignificantDigits15(double value, std::string& digits, int& exponent);

// A whole number text: an optional sign, digits, optionally the separator
// (or ".") and more digits, optionally "E" or "e" and a signed exponent.
// Nothing else may follow.
std::optional<double> ReadNumberText(std::string_view text);

} // namespace platform
