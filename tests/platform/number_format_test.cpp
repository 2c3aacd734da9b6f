/*
 * Checks that numbers are read and written with a point whatever the process locale is. Each test
 * hands its cases to one helper, which runs them twice, the second time under a locale with a
 * decimal comma.
 */
#include "platform/number_format.h"
#include "platform/test_support.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Every case in the C locale and in the learners' Russian one, whose
// separator is ",": the texts must not change.
void InBothLocales(const std::function<void()>& cases) {
    cases();
    TProcessLocale russian(kRussianLocale);
    // Stops here when the locale could not be set, since a second pass in the old locale would
    // prove nothing.
    ASSERT_TRUE(russian.Active()) << "scripts/setup generates " << kRussianLocale;
    cases();
}

TEST(NumberFormat, ReadsNumberTextsWhateverTheLocale) {
    InBothLocales([] {
        const struct {
            const char* text;
            // An empty value means that the text must be refused as a whole, as "2.5x" is in spite
            // of its good start.
            std::optional<double> value;
        } cases[] = {
            {"2.5", 2.5},   {"-0.333", -0.333}, {"+4", 4},      {"1.25E-7", 1.25e-7}, {"1E20", 1e20},
            {".5", 0.5},    {"7", 7},           {"2,5", {}},    {"", {}},             {"-", {}},
            {"inf", {}},    {"nan", {}},        {"2.5x", {}},   {"1e", {}},           {" 1", {}},
        };
        for (const auto& c : cases) EXPECT_EQ(ReadNumberText(c.text), c.value) << c.text;
    });
}

TEST(NumberFormat, WritesWithThePointWhateverTheLocale) {
    InBothLocales([] {
        EXPECT_EQ(FixedText(0.125, 3), "0.125");
        EXPECT_EQ(FixedText(-2.5, 1), "-2.5");
        std::string digits;
        int exponent = 0;
        SignificantDigits15(-0.00025, digits, exponent);
        // 0.00025 is 2.5E-4: the digits are padded with zeros to 15, the exponent belongs to the
        // first digit, and the sign is not among the digits.
        EXPECT_EQ(digits, "250000000000000");
        EXPECT_EQ(exponent, -4);
    });
}

} // namespace
