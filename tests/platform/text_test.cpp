/*
 * Checks the conversions between UTF-8 and CP1251 and the letter case mapping on CP1251 bytes.
 * FromUtf8 is strict and throws on what it cannot convert, while FromTypedUtf8 is lenient and puts
 * a substitute. Single-byte properties are tried over all 256 values, the rest on chosen words.
 */
#include "platform/error.h"
#include "platform/text.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Text, EveryByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(FromUtf8(ToUtf8(one)), one) << "byte " << b;
    }
}

TEST(Text, RussianLettersMapToTheirCodes) {
    EXPECT_EQ(Cp("Аяё№"), std::string("\xC0\xFF\xB8\xB9"));
    EXPECT_EQ(ToUtf8("\xD0\xF3\xF1\xF1\xEA"), "Русск");
}

TEST(Text, CharacterWithoutCp1251FormIsNamed) {
    try {
        FromUtf8("x∫y");
        FAIL() << "no error";
    } catch (const TError& e) {
        // The message itself is CP1251 and shows as it is written.
        EXPECT_EQ(ToUtf8(e.Message()), "character U+222B has no CP1251 form");
        EXPECT_EQ(MessageUtf8(e), "character \"∫\" (U+222B) has no CP1251 form");
    }
    // The byte C3 opens a two-byte sequence whose second byte is not there.
    EXPECT_THROW(FromUtf8("\xC3"), TError); // truncated sequence
    EXPECT_EQ(MessageUtf8(TError(Cp("Ошибка"))), "Ошибка");
}

TEST(Text, TypedTextReadsDashesAsHyphens) {
    // The root sign has no CP1251 form and becomes "?" instead of an error. In the en dash case
    // the literal is split because the hex escape would otherwise take the 3 as one more digit.
    const struct {
        const char* typed;
        std::string cp1251;
    } cases[] = {
        {"−2", "-2"},                   // U+2212 minus sign
        {"‑1", "-1"},                   // U+2011 non-breaking hyphen
        {"северо‐восток", Cp("северо-восток")}, // U+2010 hyphen
        {"–3", "\x96" "3"},             // the en dash has a CP1251 form
        {"√2", "?2"},
    };
    for (const auto& c : cases) EXPECT_EQ(FromTypedUtf8(c.typed), c.cp1251) << c.typed;
}

TEST(Text, CaseMappingCoversCyrillic) {
    EXPECT_EQ(LowerCase(Cp("ПРИВЕТ, Ёж! ABC")), Cp("привет, ёж! abc"));
    EXPECT_EQ(UpperCase(Cp("ёжик doc")), Cp("ЁЖИК DOC"));
    EXPECT_EQ(UpperChar('\xFF'), '\xDF');
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        // Only bytes that LowerChar changes are capitals, and each must come back from its small
        // letter: A8 (Ё) goes to B8 (ё) and back to A8.
        if (LowerChar(c) != c) {
            EXPECT_EQ(UpperChar(LowerChar(c)), c) << b;
        }
    }
}
