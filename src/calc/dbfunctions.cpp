/*
 * Computes the numeric functions in place on one stored number. TakeArgument loads it, Compute
 * replaces it with the result and DeliverResult writes it out, so the calls must come in that
 * order. When a check fails, CalcFail throws before the assignment and the stored number keeps its
 * old value.
 */
#include "calc/dbfunctions.h"

#include "calc/calcfailure.h"
#include "platform/debug.h"

#include <cmath>
#include <numbers>

namespace {

// Rounding leaves sin(pi) near 1.2e-16 instead of 0; snapping it lets NonZero catch the poles of
// tan, ctg, sec and cosec.
double Snapped(double x) { return std::fabs(x) < 0.000001 ? 0 : x; }

double NonZero(double x) {
    if (x == 0) CalcFail("EInvalidOp");
    return x;
}

double Finite(double x) {
    if (!std::isfinite(x)) CalcFail("EOverflow");
    return x;
}

double Positive(double x) {
    // The negated test also rejects NaN, which x <= 0 would let through.
    if (!(x > 0)) CalcFail("EInvalidOp");
    return x;
}

double InUnitRange(double x) {
    if (x < -1 || x > 1) CalcFail("EInvalidOp");
    return x;
}

} // namespace

TDbFunction::~TDbFunction() { platform::DebugOut("TDoubleBase"); }

void TDbFunction::DeliverResult(TVarBase& result) const { NumberOf(&result) = Value; }

void TDbFunction::TakeArgument(TVarBase& argument) { Value = NumberOf(&argument); }

void TDbSqr::Compute() {
    if (Value < 0) CalcFail("EInvalidOp");
    Value = std::sqrt(Value);
}

// lg, ln and exp check their domain here: a logarithm of a number that is not
// positive is an invalid argument, an exponent too large an overflow.
void TDbLg::Compute() { Value = std::log10(Positive(Value)); }
void TDbLn::Compute() { Value = std::log(Positive(Value)); }
void TDbExp::Compute() { Value = Finite(std::exp(Value)); }

void TDbSin::Compute() { Value = Snapped(std::sin(Value)); }
void TDbCos::Compute() { Value = Snapped(std::cos(Value)); }
void TDbAbs::Compute() { Value = std::fabs(Value); }
void TDbTan::Compute() { Value = std::sin(Value) / NonZero(Snapped(std::cos(Value))); }
void TDbCtg::Compute() { Value = std::cos(Value) / NonZero(Snapped(std::sin(Value))); }
void TDbSec::Compute() { Value = 1 / NonZero(Snapped(std::cos(Value))); }
void TDbCosec::Compute() { Value = 1 / NonZero(Snapped(std::sin(Value))); }
void TDbArcSin::Compute() { Value = std::asin(InUnitRange(Value)); }
void TDbArcCos::Compute() { Value = std::acos(InUnitRange(Value)); }
void TDbArcTan::Compute() { Value = std::atan(Value); }
// The result lies between 0 and pi: for -1 it is pi/2 + pi/4 = 3pi/4.
void TDbArcCtg::Compute() { Value = std::numbers::pi / 2 - std::atan(Value); }

void TDbLog::Compute() {
    // Base 1 is refused because ln 1 = 0 would become the divisor.
    if (Base <= 0 || Base == 1 || Value <= 0) CalcFail("EInvalidOp");
    Value = std::log(Value) / std::log(Base);
}
