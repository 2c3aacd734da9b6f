/*
 * Passes markup to the shortcut rewriters and compares the returned text exactly, for numeric
 * quotients and for colour blocks.
 */
#include "formula/shortcuts.h"
#include "platform/test_support.h"

#include <gtest/gtest.h>

namespace {

// Quotients in #< ># are cut, not rounded, to three decimals, so 2/3 gives 0.666 and 1/20000 gives
// 0. Those in *< >* are cut to a whole number towards zero, so -7/2 gives -3. Chains divide from
// the left, and a zero divisor or a letter leaves the quotient as written.
TEST(Shortcuts, NumericQuotients) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"#<(3)/(4)>#", "0.75"}, {"#<2/3>#", "0.666"}, {"*<7/2>*", "3"},     {"#<1/0>#", "1/0"},
        {"#<a/2>#", "a/2"},      {"x=#<-2/3>#;", "x=-0.666;"},              {"#<0.7/0.1>#", "7"},
        {"#<8/2/2>#", "2"},      {"#<1/2/4>#", "0.125"},                    {"#<1/2/0>#", "1/2/0"},
        {"#<1/20000>#", "0"},    {"*<10000000000000000000000/3>*", "3333333333333333508096"},
        {"*<-7/2>*", "-3"},  {"#<1/2", "#<1/2"},   {"#<5>#", "5"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(formula::RewriteNumericShortcuts(in), out) << in;
}

TEST(Shortcuts, QuotientsKeepThePointInARussianLocale) {
    platform::TProcessLocale russian(platform::kRussianLocale);
    // Without this check the test would pass for nothing on a system lacking the locale.
    ASSERT_TRUE(russian.Active());
    EXPECT_EQ(formula::RewriteNumericShortcuts("#<1/4>#+#<2/3>#"), "0.25+0.666");
    EXPECT_EQ(formula::RewriteNumericShortcuts("#<0.5/2>#"), "0.25");
}

TEST(Shortcuts, ColourBlocksMarkEveryLine) {
    // Each line gets its own pair of marks, with the line break left outside them.
    EXPECT_EQ(formula::RewriteColourBlocks("**[a\r\nb]**"), "*a*\r\n*b*");
    EXPECT_EQ(formula::RewriteColourBlocks("##[x]## $$[y]$$"), "#x# $y$");
    EXPECT_EQ(formula::RewriteShortcuts("**[#<1/4>#]**"), "*0.25*");
}

} // namespace
