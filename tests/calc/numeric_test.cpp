/*
 * Pins what numeric evaluation returns as text, both for values and for error messages. A case
 * travels through Numeric, which converts the input and rules, evaluates them and turns a thrown
 * TError into its message, so values and failures are compared as plain strings. The parameterized
 * cases each get a fresh calculator. The two tests at the end share one calculator between calls,
 * to show that neither a failure nor tracing leaves anything behind.
 */
#include "calc_cases.h"

#include "platform/debug.h"

#include <gtest/gtest.h>

namespace {

class NumericTest : public testing::TestWithParam<TCalcCase> {};

TEST_P(NumericTest, EvaluatesToTextOrMessage) {
    TNewCalc calc;
    EXPECT_EQ(Numeric(calc, GetParam()), GetParam().Expected);
}

// Powers group from the left, so 2^3^2 is (2^3)^2 = 64, and a leading minus binds tighter than ^,
// so -2^2 is (-2)^2 = 4. A minus after another operator is a sign: 2*-3+1 is -6+1 = -5.
INSTANTIATE_TEST_SUITE_P(Precedence, NumericTest, testing::Values(
    TCalcCase{"1-2*3+4", "-1"}, TCalcCase{"10/2^2*5", "12.5"}, TCalcCase{"2^3^2", "64"},
    TCalcCase{"-2^2", "4"}, TCalcCase{"2--3", "5"}, TCalcCase{"3*-2", "-6"}, TCalcCase{"2^-1", "0.5"},
    TCalcCase{"2*-3+1", "-5"}, TCalcCase{"((3))", "3"}, TCalcCase{"(2)(3)", "3"}, TCalcCase{"2(3)", "3"},
    TCalcCase{" 1 + 2 ", "3"}, TCalcCase{"-(-2)", "2"}));

// Texts carry at most 15 significant digits without trailing zeros. 0.00001 is still written out
// while 0.000001 turns into 1E-6; at the large end, 15 integer digits are written out and 16
// become a rounded mantissa with an exponent.
INSTANTIATE_TEST_SUITE_P(NumberTexts, NumericTest, testing::Values(
    TCalcCase{"2.5", "2.5"}, TCalcCase{"0.000001", "1E-6"}, TCalcCase{"0.00001", "0.00001"},
    TCalcCase{"1/3", "0.333333333333333"}, TCalcCase{"2/3", "0.666666666666667"},
    TCalcCase{"123456789012345", "123456789012345"}, TCalcCase{"1234567890123456", "1.23456789012346E15"},
    TCalcCase{"-1/8000000", "-1.25E-7"}, TCalcCase{"10^20", "1E20"}, TCalcCase{"1-1", "0"}, TCalcCase{"0*-1", "0"}));

// In doubles the cosine of half pi is about 6E-17, not zero, so the expected "0" holds only if
// such tiny results are flattened. 2^0.5 shows 14 digits because the fifteenth rounds to 0 and is
// dropped.
INSTANTIATE_TEST_SUITE_P(Functions, NumericTest, testing::Values(
    TCalcCase{"2^0.5", "1.4142135623731"}, TCalcCase{"sin(ь)", "0"}, TCalcCase{"ь", "3.14159265358979"},
    TCalcCase{"arcctg(0)", "1.5707963267949"}, TCalcCase{"SIN(0)", "0"}, TCalcCase{"ы(16)", "4"},
    TCalcCase{"log{2}(8)", "3"}, TCalcCase{"lg(1000)", "3"}, TCalcCase{"ln(exp(2))", "2"}, TCalcCase{"abs(-3)", "3"},
    TCalcCase{"tg(0)", "0"}, TCalcCase{"cos(ь/2)", "0"}, TCalcCase{"arcsin(1)*2", "3.14159265358979"},
    TCalcCase{"log{2}(log{4}(16))", "1"}, TCalcCase{"log{ь}(ь)", "1"}));

// The message depends on the kind of failure: 1/0 is a division by zero, but 0/0 is a bad
// argument. A lone x left without a value gives kWrong in either letter case, while a longer
// unknown name such as xy gives kSyntax.
INSTANTIATE_TEST_SUITE_P(Failures, NumericTest, testing::Values(
    TCalcCase{"1/0", kZero}, TCalcCase{"0/0", kArgument}, TCalcCase{"sqrt(-4)", kArgument},
    TCalcCase{"tan(ь/2)", kArgument}, TCalcCase{"ctg(0)", kArgument}, TCalcCase{"log{1}(5)", kArgument},
    TCalcCase{"arcsin(1.5)", kArgument}, TCalcCase{"0^0", kSyntax}, TCalcCase{"2x", kSyntax},
    TCalcCase{"x+1", kWrong}, TCalcCase{"X+1", kWrong}, TCalcCase{"xy+1", kSyntax}, TCalcCase{"(2+3", kSyntax},
    TCalcCase{"()", kSyntax}, TCalcCase{"   ", kSyntax}, TCalcCase{"", kSyntax}, TCalcCase{"2+3)", kSyntax},
    TCalcCase{"max(1)", kSyntax}, TCalcCase{"log(8)", kSyntax}, TCalcCase{"1,5", kSyntax},
    TCalcCase{"{1}", kSyntax}, TCalcCase{"+", kSyntax}, TCalcCase{"1.2.3", kSyntax}, TCalcCase{"sin(1", kSyntax}));

// The choices for what has no domain check of its own.
INSTANTIATE_TEST_SUITE_P(Domains, NumericTest, testing::Values(
    TCalcCase{"lg(0)", kArgument}, TCalcCase{"ln(-1)", kArgument}, TCalcCase{"exp(1000)", kSyntax},
    TCalcCase{"(-8)^(1/3)", kArgument}, TCalcCase{"(-2)^3", "-8"}, TCalcCase{"0^-1", kZero},
    TCalcCase{"10^400", kSyntax}, TCalcCase{"10^200*10^200", kSyntax}));

INSTANTIATE_TEST_SUITE_P(SpecialCharacters, NumericTest, testing::Values(
    TCalcCase{"щ", "34.98"}, TCalcCase{"щ1", kSyntax}, TCalcCase{"1+щ", kSyntax}, TCalcCase{"ж", "86.79"},
    TCalcCase{"-ж", "-86.79"}, TCalcCase{"+ж", "86.79"}, TCalcCase{"(-ж)", "-86.79"}, TCalcCase{"1ж", kSyntax},
    TCalcCase{"--ж", kSyntax}));

// A value goes in as text without brackets: a=-2 turns 2*a into 2*-2 = -4. A rule without '='
// fails the whole evaluation, even when the input does not use its name.
INSTANTIATE_TEST_SUITE_P(Substitutions, NumericTest, testing::Values(
    TCalcCase{"x^2", "9", {"x=3"}}, TCalcCase{"max(1)", kSyntax, {"x=3"}}, TCalcCase{"x*y", "6", {"x=2", "y = 3"}},
    TCalcCase{"a+a2", kSyntax, {"a=1"}}, TCalcCase{"2*a", "-4", {"a=-2"}}, TCalcCase{"x", kSyntax, {"x=3", "y"}},
    TCalcCase{"k", kSyntax, {"k="}}, TCalcCase{"x+1", "5", {"1x=7", "x=4"}}, TCalcCase{"2*ь", "6.28318530717958"}));

TEST(NumericCalc, StaysUsableAfterAFailure) {
    TNewCalc calc;
    EXPECT_EQ(Numeric(calc, {"sin(1/0)", ""}), kZero);
    EXPECT_EQ(Numeric(calc, {"1+2", ""}), "3");
    // The failures before the good inputs stop at different points, so operands or operators left
    // from either would spoil the next result. 1+2*3^2*2 then runs through three precedence
    // levels: 1+2*9*2 = 37.
    EXPECT_EQ(Numeric(calc, {"1+", ""}), kSyntax); // fails in the closing reduction
    EXPECT_EQ(Numeric(calc, {"1+2*3^2*2", ""}), "37");
    EXPECT_EQ(Symbolic(calc, "x+x-x"), Symbolic(calc, "x+x-x"));
}

TEST(NumericCalc, TraceNeverChangesAResult) {
    TNewCalc calc;
    // 10^200*10^200 exceeds the range of a double, so tracing is also compared where an
    // intermediate value cannot be written as an ordinary number.
    const std::vector<TCalcCase> cases = {{"1-2*3+4", ""}, {"log{2}(8)+sin(ь)", ""}, {"1/0", ""}, {"x", ""}, {"1/abs(10^200*10^200)", ""}};
    std::vector<std::string> quiet;
    for (const auto& c : cases) quiet.push_back(Numeric(calc, c) + Symbolic(calc, c.Input));
    testing::internal::CaptureStderr();
    platform::SetDebugOutput(true);
    std::vector<std::string> traced;
    for (const auto& c : cases) traced.push_back(Numeric(calc, c) + Symbolic(calc, c.Input));
    // Turned off before the assertions, because the switch outlives this test's calculator and
    // would affect tests that run later.
    platform::SetDebugOutput(false);
    const std::string trace = testing::internal::GetCapturedStderr();
    EXPECT_EQ(traced, quiet);
    EXPECT_NE(trace.find("catch!"), std::string::npos);
    EXPECT_NE(trace.find("OperatorStack"), std::string::npos);
}

} // namespace
