/*
 * Feeds the calculator extremely deep or long inputs and expects a result or a message in return.
 * Small helpers build the texts, and the limits come from TNewCalc's own constants, so the
 * boundary cases follow when those change.
 */
#include "calc_cases.h"

#include <gtest/gtest.h>

namespace {

std::string Repeat(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

std::string Nested(std::size_t depth, const std::string& core) {
    return std::string(depth, '(') + core + std::string(depth, ')');
}

TEST(Robustness, NestingEndsAtTheBound) {
    TNewCalc calc;
    const std::size_t bound = TNewCalc::kMaxNesting;
    // Exactly kMaxNesting levels still work and one more is a syntax error. Function brackets are
    // held to the same depth: sin(0) is 0, so the nested sines stay 0 at every level.
    EXPECT_EQ(Numeric(calc, {Nested(bound, "1") + "+1", ""}), "2");
    EXPECT_EQ(Numeric(calc, {"1+" + Nested(bound + 1, "1"), ""}), kSyntax);
    EXPECT_EQ(Numeric(calc, {Nested(100000, "1"), ""}), kSyntax);
    EXPECT_EQ(Symbolic(calc, Nested(100000, "x")), kSyntax);
    EXPECT_EQ(Numeric(calc, {Repeat("sin(", bound) + "0" + std::string(bound, ')'), ""}), "0");
    EXPECT_EQ(Numeric(calc, {Repeat("log{", 100000) + "2}(8)", ""}), kSyntax);
    EXPECT_EQ(Symbolic(calc, Repeat("log{", 100000) + "2}(8)"), kSyntax);
}

TEST(Robustness, AMegabyteEndsWithAResultOrAMessage) {
    TNewCalc calc;
    EXPECT_EQ(Numeric(calc, {"0" + Repeat("+1", 500000), ""}), "500000");
    // The first 1 is positive and the 250000 after it are subtracted: 1-250000 = -249999. Each
    // bracket closes before the next opens, so length is tested without depth.
    EXPECT_EQ(Numeric(calc, {Repeat("(1)-", 250000) + "1", ""}), "-249999");
    EXPECT_EQ(Numeric(calc, {Repeat("-", 1000000) + "1", ""}), kSyntax);
    EXPECT_EQ(Numeric(calc, {std::string(1000000, 'a'), ""}), kSyntax);
    EXPECT_EQ(Numeric(calc, {Repeat("x^2*", 250000) + "x", "", {"x=1"}}), "1");
    EXPECT_EQ(Symbolic(calc, Repeat("x^2^", 250000) + "x"), kSyntax);
    EXPECT_EQ(Symbolic(calc, std::string(1000000, ')')), kSyntax);
}

TEST(Robustness, LongSymbolicInputsBelowTheLimitWork) {
    TNewCalc calc;
    // With L as the limit, the sum has 1+4*(L/4-1) characters and the power chain 1+2*(L/2-1),
    // both just below L.
    const std::size_t terms = TNewCalc::kMaxSymbolicLength / 4;
    EXPECT_EQ(Symbolic(calc, "x" + Repeat("+1-1", terms - 1)), "x");
    const std::string powers = "x" + Repeat("^1", TNewCalc::kMaxSymbolicLength / 2 - 1);
    EXPECT_EQ(Symbolic(calc, powers), "x");
}

} // namespace
