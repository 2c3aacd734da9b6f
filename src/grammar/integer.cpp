/*
 * Reads a decimal int strictly: what follows the sign must be digits up to the end, and a value
 * too large for int raises the same error as bad text.
 */
#include "grammar/integer.h"

#include "platform/error.h"
#include "platform/text.h"

#include <algorithm>
#include <charconv>

int ToInteger(const std::string& text) {
    const bool signed_ = !text.empty() && (text[0] == '+' || text[0] == '-');
    const char* digits = text.data() + (signed_ ? 1 : 0);
    const char* last = text.data() + text.size();
    int value = 0;
    const bool allDigits = digits != last && std::all_of(digits, last, [](char c) { return c >= '0' && c <= '9'; });
    // from_chars takes a minus but no plus, so "+12" is read from the 1 and "-12" from the sign.
    const char* from = text[0] == '-' ? digits - 1 : digits;
    if (!allDigits || std::from_chars(from, last, value).ec != std::errc())
        throw TError("'" + platform::Excerpt(text) + "' is not a valid integer value");
    return value;
}
