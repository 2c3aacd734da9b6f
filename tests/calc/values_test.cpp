/*
 * Exercises the value types and helpers beneath the calculator directly: the text of symbolic
 * values, division, the mode check of functions, the mapping of failure codes and number
 * formatting. Failures surface here as TCalcFailure with a code, before being turned into a
 * message.
 */
#include "calc/calcfailure.h"
#include "calc/damn.h"
#include "calc/dbfunctions.h"
#include "calc/dnfunctions.h"
#include "calc/double.h"
#include "calc/numbertext.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

TDamnBase Value(std::int32_t coef, std::string term, std::int32_t kind) {
    TDamnBase v;
    v.Coef = coef;
    v.Term = std::move(term);
    v.Kind = kind;
    return v;
}

// Kind decides how Coef joins Term: 1 adds it, 2 multiplies by it, 3 raises to it. A neutral
// coefficient disappears, which is 0 for a sum and 1 for a product, and an empty term leaves the
// bare number.
TEST(TextForm, WritesTheCoefficientByKind) {
    EXPECT_EQ(TextForm(Value(5, "", 1)), "5");
    EXPECT_EQ(TextForm(Value(3, "x", 1)), "(x+3)");
    EXPECT_EQ(TextForm(Value(-3, "x", 1)), "(x-3)");
    EXPECT_EQ(TextForm(Value(0, "x", 1)), "x");
    EXPECT_EQ(TextForm(Value(2, "x", 2)), "(x*2)");
    EXPECT_EQ(TextForm(Value(1, "x", 2)), "x");
    EXPECT_EQ(TextForm(Value(-1, "x", 2)), "-x");
    EXPECT_EQ(TextForm(Value(-2, "x", 2)), "-x*2");
    EXPECT_EQ(TextForm(Value(2, "x", 3)), "(x^2)");
    EXPECT_EQ(TextForm(Value(-2, "x", 3)), "(x^-2)");
}

TEST(Division, ReadsFractionsBeforeTheBracketRules) {
    const auto divide = [](std::int32_t a, std::int32_t b) {
        TDamn left, right, result;
        left.Coef = a;
        right.Coef = b;
        TCombinationTable table{};
        table[0] = TInfoIC{1, true, true, true, true, false};
        result.Divide(TOperands{&left, &right, &table});
        return std::to_string(result.Coef) + " " + result.Text();
    };
    EXPECT_EQ(divide(6, 8), "1 (3)/(4)");
    // 6 and -4 reduce by 2, and the sign moves into Coef, leaving 3 over 2. With -6 over 4 the
    // minus stays in the numerator and Coef remains 1.
    EXPECT_EQ(divide(6, -4), "-1 -(3)/(2)");
    EXPECT_EQ(divide(-6, 4), "1 (-3)/(2)");
    EXPECT_EQ(divide(0, 5), "1 (0)/(5)");
}

TEST(Functions, RefuseAValueOfTheOtherMode) {
    TDouble number(4);
    TDamn symbol;
    TDnSqr symbolic("sqrt");
    TDbSqr numeric("sqrt");
    const auto code = [](auto call) {
        try {
            call();
        } catch (const TCalcFailure& f) {
            return f.Code;
        }
        // Spelled as std::string because both returns of the lambda must deduce the same type.
        return std::string("none");
    };
    EXPECT_EQ(code([&] { symbolic.TakeArgument(number); }), "TNCT8");
    EXPECT_EQ(code([&] { numeric.TakeArgument(symbol); }), "TNCT8");
    EXPECT_EQ(code([&] { numeric.DeliverResult(symbol); }), "TNCT8");
    EXPECT_EQ(code([&] { symbolic.DeliverResult(number); }), "TNCT8");
}

// Only the grouping is checked, not the wording. An unknown code such as "anything" falls back to
// the same message as TNCT5.
TEST(FailureMessage, MapsEveryCodeToOneOfFour) {
    EXPECT_EQ(FailureMessage("EZeroDivide"), FailureMessage("EDivByZero"));
    EXPECT_NE(FailureMessage("EInvalidOp"), FailureMessage("EZeroDivide"));
    EXPECT_NE(FailureMessage("zrn"), FailureMessage("TNCT5"));
    for (const char* code : {"TNCT0", "TNCT6", "TNCT7", "TNCT8", "so", "SO", "SQRT", "anything"})
        EXPECT_EQ(FailureMessage(code), FailureMessage("TNCT5")) << code;
}

TEST(NumberText, FailsOnNonFiniteNumbers) {
    EXPECT_THROW(NumberText(1.0 / 0.0), TCalcFailure);
    EXPECT_THROW(NumberText(std::nan("")), TCalcFailure);
    EXPECT_EQ(NumberText(-0.0), "0");
    // Rounding to 15 digits carries into a sixteenth integer digit, so the choice of notation must
    // follow the rounded value.
    EXPECT_EQ(NumberText(999999999999999.9), "1E15");
}

} // namespace
