/*
 * The arithmetic of numeric mode on double-precision values. A binary operation reads both
 * operands through NumberOf and stores the result in the object it is called on, while Negate
 * changes the operand itself. Divide and Power check their operands first, so that a zero divisor
 * ends in a failure code instead of an infinity or NaN that later steps would carry along.
 */
#include "calc/double.h"

#include "calc/calcfailure.h"
#include "calc/numbertext.h"
#include "platform/debug.h"

#include <cmath>

TDouble::~TDouble() {
    platform::DebugOut("TDouble");
    platform::DebugOut("TDoubleBase");
}

double& NumberOf(TVarBase* value) {
    // The cast also gives null for a null pointer, so a missing operand and a non-numeric one both
    // end in TNCT8.
    auto* number = dynamic_cast<TDouble*>(value);
    if (!number) CalcFail("TNCT8");
    return number->Value;
}

void TDouble::Add(const TOperands& op) { Value = NumberOf(op.Left) + NumberOf(op.Right); }

void TDouble::Subtract(const TOperands& op) { Value = NumberOf(op.Left) - NumberOf(op.Right); }

void TDouble::Negate(const TOperands& op) {
    double& number = NumberOf(op.Left);
    number = -number;
}

void TDouble::Multiply(const TOperands& op) { Value = NumberOf(op.Left) * NumberOf(op.Right); }

void TDouble::Divide(const TOperands& op) {
    const double left = NumberOf(op.Left);
    const double right = NumberOf(op.Right);
    // Tested before dividing: 0/0 gives EInvalidOp, 5/0 gives EZeroDivide.
    if (right == 0) CalcFail(left == 0 ? "EInvalidOp" : "EZeroDivide");
    Value = left / right;
}

// 0 to a negative power is a division by zero, a negative base with a
// fractional exponent an invalid argument, an infinite result an overflow.
void TDouble::Power(const TOperands& op) {
    const double base = NumberOf(op.Left);
    const double exponent = NumberOf(op.Right);
    if (base == 0 && exponent == 0) CalcFail("TNCT5");
    if (base == 0 && exponent < 0) CalcFail("EZeroDivide");
    if (base < 0 && exponent != std::trunc(exponent)) CalcFail("EInvalidOp");
    Value = std::pow(base, exponent);
    // An infinity that came in with an operand is passed on; only one produced here from finite
    // operands counts as overflow.
    if (std::isinf(Value) && std::isfinite(base) && std::isfinite(exponent)) CalcFail("EOverflow");
}

void TDouble::ReadNumber(const std::string& text, std::size_t& pos, const std::string& digits) {
    const auto isDigit = [&](std::size_t i) { return i < text.size() && digits.find(text[i]) != std::string::npos; };
    Value = 0;
    // "12.5" builds 1, then 12, and the loop below adds 5 * 0.1; pos is left on the first
    // character not consumed.
    for (; isDigit(pos); ++pos) Value = Value * 10 + (text[pos] - '0');
    if (pos >= text.size() || text[pos] != '.') return;
    ++pos;
    double weight = 0.1;
    for (; isDigit(pos); ++pos, weight /= 10) Value += weight * (text[pos] - '0');
}

void TDouble::ReadName(const std::string&) { CalcFail("TNCT5"); }

std::string TDouble::Text() const { return NumberText(Value); }
