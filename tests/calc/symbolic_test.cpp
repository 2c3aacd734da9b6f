/*
 * Pins the simplified text that symbolic evaluation returns. Input goes through Symbolic, which
 * yields either the simplified expression or the error message, and the Rules of a case are not
 * used. Expected texts are compared character by character, so the order of terms and the placing
 * of brackets count as part of the result, not just its mathematical value.
 */
#include "calc_cases.h"

#include <gtest/gtest.h>

namespace {

// Needs a name of its own: GoogleTest rejects two fixture classes that share a suite name within
// one program.
class SymbolicTest : public testing::TestWithParam<TCalcCase> {};

TEST_P(SymbolicTest, SimplifiesToTextOrMessage) {
    TNewCalc calc;
    EXPECT_EQ(Symbolic(calc, GetParam().Input), GetParam().Expected);
}

// Fractions are reduced but never become decimals: 6/8 loses the common factor 2 and gives 3/4. A
// minus from the denominator moves to the front, while one in the numerator stays there in
// brackets. With a symbol the coefficients divide, so 6*x/2 gives x*3.
INSTANTIATE_TEST_SUITE_P(Fractions, SymbolicTest, testing::Values(
    TCalcCase{"6/8", "3/4"}, TCalcCase{"6/-4", "-3/2"}, TCalcCase{"-6/4", "(-3)/2"}, TCalcCase{"4/2", "2"},
    TCalcCase{"0/5", "0/5"}, TCalcCase{"6*x/2", "x*3"}, TCalcCase{"x^2/1", "x^2"}, TCalcCase{"x/-2", "-x/2"},
    TCalcCase{"6/0", kZero}, TCalcCase{"0/0", kArgument}, TCalcCase{"x/0", kZero}));

// Both coefficients negative: the signs cancel.
INSTANTIATE_TEST_SUITE_P(NegativeOverNegative, SymbolicTest, testing::Values(
    TCalcCase{"-6/-4", "3/2"}, TCalcCase{"(x-3)/-2", "(-x+3)/2"}, TCalcCase{"-x/-2", "x/2"}));

// Coefficients are 32-bit and wrap around: 2147483647+1 gives -2147483648, and 65536*65536 is
// 2^32, which leaves 0. A number is written after its symbol, so 3-x reads -x+3. Empty input gives
// an empty result here, whereas numeric evaluation reports a syntax error.
INSTANTIATE_TEST_SUITE_P(Arithmetic, SymbolicTest, testing::Values(
    TCalcCase{"", ""}, TCalcCase{"2+3*4", "14"}, TCalcCase{"x-3", "x-3"}, TCalcCase{"3-x", "-x+3"},
    TCalcCase{"x*y", "x*y"}, TCalcCase{"2*x", "x*2"}, TCalcCase{"x-y", "-y+x"}, TCalcCase{"x+y+1+2", "x+y+3"},
    TCalcCase{"2*(x+1)", "(x+1)*2"}, TCalcCase{"-x", "-x"}, TCalcCase{"x*-2", "-x*2"},
    TCalcCase{"2147483647+1", "-2147483648"}, TCalcCase{"65536*65536", "0"}, TCalcCase{"(2)(3)", "3"},
    TCalcCase{"Ab+1", "Ab+1"}, TCalcCase{"1.5", kSyntax}, TCalcCase{"   ", kSyntax}, TCalcCase{"2x", kSyntax}));

// Sums keep their brackets under a minus and as a base; a negative factor of
// a sum is no factor of the quotient; x*0 and x^0 fold to numbers.
INSTANTIATE_TEST_SUITE_P(SoundFolds, SymbolicTest, testing::Values(
    TCalcCase{"-(x+y)", "-(x+y)"}, TCalcCase{"x-(y+z)", "-(y+z)+x"}, TCalcCase{"-(-(x+y))", "x+y"},
    TCalcCase{"(x+y)^2", "(x+y)^2"}, TCalcCase{"(x*y)^2", "(x*y)^2"}, TCalcCase{"-x^2", "(-x)^2"},
    TCalcCase{"x^2^3", "(x^2)^3"}, TCalcCase{"(2^y)^(x/3)", "(2^y)^(x/3)"}, TCalcCase{"x^(y*z)", "x^(y*z)"}, TCalcCase{"sqrt((x+1)^2)", "x+1"}, TCalcCase{"x/(y-1)", "x/(y-1)"}, TCalcCase{"x/y^-1", "x/(y^-1)"}, TCalcCase{"x/-y", "-x/y"},
    TCalcCase{"x*0", "0"}, TCalcCase{"0*x", "0"}, TCalcCase{"x^0", "1"}, TCalcCase{"x^-1", "x^-1"}));

// A negation of a negation leaves no "--" behind: the result reads back.
INSTANTIATE_TEST_SUITE_P(DoubleNegation, SymbolicTest, testing::Values(
    TCalcCase{"-(0-x)", "x"}, TCalcCase{"-(-(x^2))", "x^2"}, TCalcCase{"-(0-(x^2))", "x^2"},
    TCalcCase{"2-(0-x)", "x+2"}, TCalcCase{"-(-(-(x^2)))", "-(x^2)"}, TCalcCase{"-(-(x*2))", "x*2"},
    TCalcCase{"0-(0-(0-x))", "-x"}));

// Powers of numbers stay integers: 2^-1 is cut to 0, and 2^31 wraps to the smallest 32-bit value.
INSTANTIATE_TEST_SUITE_P(Powers, SymbolicTest, testing::Values(
    TCalcCase{"2^-1", "0"}, TCalcCase{"(-1)^-3", "-1"}, TCalcCase{"2^10", "1024"}, TCalcCase{"0^0", kSyntax},
    TCalcCase{"0^-1", kZero}, TCalcCase{"x^2", "x^2"}, TCalcCase{"2^x", "2^x"}, TCalcCase{"2^31", "-2147483648"}));

// A root or logarithm of numbers folds only if the result is an integer: sqrt(16) gives 4 but
// sqrt(8) stays as it is. Folding works from the inside out, so log{2}(log{3}(9)) becomes
// log{2}(2) = 1. Functions such as sin and ln keep even a numeric argument as text. A sum as
// argument brings its own brackets, hence tg((x+1)).
INSTANTIATE_TEST_SUITE_P(Functions, SymbolicTest, testing::Values(
    TCalcCase{"sqrt(16)", "4"}, TCalcCase{"sqrt(8)", "sqrt(8)"}, TCalcCase{"ы(9)", "3"}, TCalcCase{"ы(2)", "ы(2)"},
    TCalcCase{"sqrt(x^2)", "x"}, TCalcCase{"sqrt(x^3)", "sqrt((x^3))"}, TCalcCase{"sqrt(-4)", kSyntax},
    TCalcCase{"lg(1000)", "3"}, TCalcCase{"lg(20)", "lg(20)"}, TCalcCase{"lg(0)", kArgument},
    TCalcCase{"log{2}(8)", "3"}, TCalcCase{"log{2}(6)", "log{2}(6)"}, TCalcCase{"log{x}(y)", "log{x}(y)"},
    TCalcCase{"log{x}(8)", kSyntax}, TCalcCase{"log{1}(8)", kArgument}, TCalcCase{"log{-2}(8)", kArgument},
    TCalcCase{"log{0}(8)", kArgument}, TCalcCase{"log{2}(log{3}(9))", "1"}, TCalcCase{"sin(0)", "sin(0)"},
    TCalcCase{"SIN(x)", "sin(x)"}, TCalcCase{"tg(x+1)", "tg((x+1))"}, TCalcCase{"ln(5)", "ln(5)"},
    TCalcCase{"foo(1)", kSyntax}, TCalcCase{"LOG", kSyntax}));

} // namespace
