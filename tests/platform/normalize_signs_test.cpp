/*
 * Runs NormalizeSigns in place on a copy of each input and compares the result with the expected
 * text.
 */
#include "platform/normalize_signs.h"

#include <gtest/gtest.h>

namespace {

// A double minus at the very end stays: "5--" is unchanged, and "---" folds only its first pair,
// giving "+-".
TEST(NormalizeSignsTest, Table) {
    struct TCase {
        const char* In;
        const char* Out;
    } const cases[] = {
        {" a + b ", "a+b"},
        {"\" a b \" c d", "\" a b \"cd"},
        {"5+-3", "5-3"},
        {"5-+3", "5-3"},
        {"x<>y", "x\xfey"},
        {"x\x14y", "x\xfey"},
        {"5--3", "5+3"},
        {"(--(", "(("},
        {"(--3", "(+3"},
        {"5--", "5--"},
        {"--5", "+5"},
        // Folds never look back at what they wrote.
        {"+-+", "-+"},
        {"+-+-", "--"},
        {"<<>", "<\xfe"},
        {"a\x14", "a\x14"},
        {"---", "+-"},
        {"((--((", "(((("},
    };
    for (const auto& c : cases) {
        std::string text = c.In;
        NormalizeSigns(text);
        EXPECT_EQ(text, c.Out) << c.In;
    }
}

} // namespace
