#pragma once
#include "platform/error.h"

#include <string>
#include <string_view>

// The core keeps every text in CP1251, as the data files are. These are the
// only conversions to and from Unicode; widgets, the terminal and file names
// convert here.
namespace platform {

// CP1251 bytes to UTF-8. Every byte has a form; 0x98 (unassigned) maps to U+0098.
std::string ToUtf8(std::string_view cp1251);

// UTF-8 to CP1251. Throws TNoCp1251Form for the first character that has
// no CP1251 form, TError for the first malformed byte.
std::string FromUtf8(std::string_view utf8);

// What a learner typed or pasted, in CP1251: the dashes the code page lacks
// (hyphen, non-breaking hyphen, figure dash, minus sign) read as "-", any
// other character without a form as "?", which no answer contains.
std::string FromTypedUtf8(std::string_view utf8);

// A character without a CP1251 form. The CP1251 message can name it only by
// its code; MessageUtf8 shows the character itself.
class TNoCp1251Form : public TError {
public:
    explicit TNoCp1251Form(char32_t codePoint);
    char32_t CodePoint() const { return CodePoint_; }

private:
    char32_t CodePoint_;
};

// The message of an error for a terminal or a widget, in UTF-8.
std::string MessageUtf8(const TError& error);

// A readable Russian literal in the source, converted once to CP1251.
inline std::string Cp(std::string_view utf8) { return FromUtf8(utf8); }

// Case mapping in CP1251 (Latin and Cyrillic letters, Ё/ё and the other
// letters of the code page's upper half).
char LowerChar(char c);
char UpperChar(char c);
std::string LowerCase(std::string_view text);
std::string UpperCase(std::string_view text);

bool IsDigit(char c);

// At most the first `length` characters of a text, for a message: control
// characters become "?", and a longer text ends in "...".
std::string Excerpt(std::string_view cp1251, std::size_t length = 24);

} // namespace platform
