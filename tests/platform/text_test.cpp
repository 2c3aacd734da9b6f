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
        EXPECT_NE(e.Message().find("∫"), std::string::npos);
        EXPECT_NE(e.Message().find("U+222B"), std::string::npos);
    }
    EXPECT_THROW(FromUtf8("\xC3"), TError); // truncated sequence
}

TEST(Text, CaseMappingCoversCyrillic) {
    EXPECT_EQ(LowerCase(Cp("ПРИВЕТ, Ёж! ABC")), Cp("привет, ёж! abc"));
    EXPECT_EQ(UpperCase(Cp("ёжик doc")), Cp("ЁЖИК DOC"));
    EXPECT_EQ(UpperChar('\xFF'), '\xDF');
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        if (LowerChar(c) != c) {
            EXPECT_EQ(UpperChar(LowerChar(c)), c) << b;
        }
    }
}
