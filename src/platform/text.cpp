/*
 * Converts text between CP1251 and UTF-8 and does case changes and excerpts on CP1251 bytes. Both
 * directions pass through a Unicode code point: ToUtf8 maps each byte to one and encodes it, while
 * ToCodePage decodes one at a time, looks up its byte and asks the caller's handler when there is
 * none. FromUtf8 throws for such a character and FromTypedUtf8 substitutes; malformed UTF-8 throws
 * in both.
 */
#include "platform/text.h"

#include "platform/error.h"

#include <array>
#include <cstdint>

namespace platform {
namespace {

// Unicode code points of CP1251 bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F.
constexpr std::array<char16_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

char32_t CodePointOf(unsigned char b) {
    if (b < 0x80) return b;
    // For example, 0xE0 becomes 0x0410 + 0x20 = 0x0430.
    if (b >= 0xC0) return 0x0410 + (b - 0xC0);
    return kUpperHalf[b - 0x80];
}

// The inverse of CodePointOf, or -1 when CP1251 has no such character. The table is searched by
// value: 0x20AC stands at index 8 and gives 0x88.
int ByteOf(char32_t cp) {
    if (cp < 0x80) return static_cast<int>(cp);
    if (cp >= 0x0410 && cp <= 0x044F) return static_cast<int>(0xC0 + (cp - 0x0410));
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i)
        if (kUpperHalf[i] == cp) return static_cast<int>(0x80 + i);
    return -1;
}

// The lead byte tells the length and each later byte carries six bits: 0x0430 becomes 0xD0 0xB0.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Hex(char32_t cp) {
    static const char* digits = "0123456789ABCDEF";
    std::string h;
    // Four digits up to 0xFFFF and six above, with leading zeros: 0x1F600 gives "01F600".
    for (int shift = cp > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) h += digits[(cp >> shift) & 0xF];
    return h;
}

[[noreturn]] void Malformed(std::size_t at) {
    throw TError("malformed UTF-8 at byte " + std::to_string(at));
}

// Decodes one code point starting at i and advances i.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the number of bytes to follow: 110 one, 1110 two, 11110 three.
    // Anything else, such as a continuation byte in lead position, is -1.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    // Catches a sequence cut off by the end of the text before the loop reads past it.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) Malformed(i);
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three extra
    // bytes.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        // i has not moved yet, so the error names the start of the sequence, not the bad byte.
        if ((c & 0xC0) != 0x80) Malformed(i);
        cp = (cp << 6) | (c & 0x3F);
    }
    i += extra + 1;
    return cp;
}

// CP1251 of the text; `missing` gives the byte for a character without one.
template <class TMissing>
std::string ToCodePage(std::string_view utf8, TMissing missing) {
    std::string out;
    // Enough for the whole result, since each character takes at least one byte in UTF-8 and
    // exactly one here.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t cp = DecodeUtf8(utf8, i);
        const int b = ByteOf(cp);
        out += b >= 0 ? static_cast<char>(b) : missing(cp);
    }
    return out;
}

} // namespace

std::string ToUtf8(std::string_view cp1251) {
    std::string out;
    out.reserve(cp1251.size() * 2);
    for (char c : cp1251) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::string FromUtf8(std::string_view utf8) {
    // The return type must be spelled out: the body only throws, so it would be deduced as void
    // and not fit the conditional in ToCodePage.
    return ToCodePage(utf8, [](char32_t cp) -> char { throw TNoCp1251Form(cp); });
}

std::string FromTypedUtf8(std::string_view utf8) {
    return ToCodePage(utf8, [](char32_t cp) {
        // Hyphens and the minus sign that CP1251 lacks. The dashes 0x2013 and 0x2014 have bytes of
        // their own and never get here.
        const bool dash = cp == 0x2010 || cp == 0x2011 || cp == 0x2012 || cp == 0x2212;
        return dash ? '-' : '?';
    });
}

TNoCp1251Form::TNoCp1251Form(char32_t codePoint)
    : TError("character U+" + Hex(codePoint) + " has no CP1251 form"), CodePoint_(codePoint) {}

std::string MessageUtf8(const TError& error) {
    // The character itself can be shown only here, because the text is built directly in UTF-8
    // instead of being converted from the error's CP1251 message.
    if (const auto* missing = dynamic_cast<const TNoCp1251Form*>(&error)) {
        std::string ch;
        AppendUtf8(ch, missing->CodePoint());
        return "character \"" + ch + "\" (U+" + Hex(missing->CodePoint()) + ") has no CP1251 form";
    }
    return ToUtf8(error.Message());
}

char LowerChar(char c) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
    // The main Cyrillic capitals lie 32 below their small letters, as in ASCII; the letters in the
    // switch follow no single offset.
    if (b >= 0xC0 && b <= 0xDF) return static_cast<char>(b + 32);
    switch (b) {
    case 0xA8: return static_cast<char>(0xB8); // Ё
    case 0x80: return static_cast<char>(0x90);
    case 0x81: return static_cast<char>(0x83);
    case 0x8A: case 0x8C: case 0x8D: case 0x8E: case 0x8F: return static_cast<char>(b + 16);
    case 0xA1: return static_cast<char>(0xA2);
    case 0xA3: return static_cast<char>(0xBC);
    case 0xA5: return static_cast<char>(0xB4);
    case 0xAA: return static_cast<char>(0xBA);
    case 0xAF: return static_cast<char>(0xBF);
    case 0xB2: return static_cast<char>(0xB3);
    case 0xBD: return static_cast<char>(0xBE);
    default: return c;
    }
}

char UpperChar(char c) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
    if (b >= 0xE0) return static_cast<char>(b - 32);
    // Searches for the byte LowerChar turns into this one, so the irregular pairs are listed in
    // one place: 0xB8 is found at 0xA8. A byte with no capital comes back unchanged.
    for (int u = 0x80; u < 0x100; ++u)
        if (u != b && static_cast<unsigned char>(LowerChar(static_cast<char>(u))) == b) return static_cast<char>(u);
    return c;
}

std::string LowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = LowerChar(c);
    return out;
}

std::string UpperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = UpperChar(c);
    return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Cuts after `length` bytes, which are characters in CP1251, and replaces control codes and the
// unassigned 0x98 with "?". The dots come on top of the length: a cut at 5 returns 8 bytes.
std::string Excerpt(std::string_view cp1251, std::size_t length) {
    std::string out;
    for (const char c : cp1251.substr(0, length)) {
        const auto u = static_cast<unsigned char>(c);
        out += u < 0x20 || u == 0x7F || u == 0x98 ? '?' : c;
    }
    if (cp1251.size() > length) out += "...";
    return out;
}

} // namespace platform
