/*
 * Evaluates the symbolic functions where an exact result exists and otherwise rewrites the value
 * as text such as sin(x). Compute changes the copied coefficient, text and kind in place, so it
 * must run between TakeArgument and DeliverResult. An empty Term marks a plain number.
 */
#include "calc/dnfunctions.h"

#include "calc/calcfailure.h"

#include <charconv>
#include <cmath>

namespace {

// The exponent r with base^r == n, if there is one.
bool ExactLogarithm(std::int64_t base, std::int64_t n, std::int32_t& r) {
    // Needs a base of at least 2, since base 1 would never reach n > 1. With base 10, n = 1000
    // gives r = 3, while n = 50 fails at 100.
    std::int64_t power = 1;
    for (r = 0; power < n; ++r) {
        power *= base;
        if (power > n) return false;
    }
    return power == n;
}

std::int64_t BaseNumber(const std::string& text) {
    std::int32_t number = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, number);
    // The whole text must be one 32-bit integer, so 12x fails too.
    if (text.empty() || ec != std::errc() || ptr != end) CalcFail("TNCT5");
    return number;
}

} // namespace

void TDnFunction::DeliverResult(TVarBase& result) const {
    TDamn& value = SymbolOf(&result);
    value.Coef = Coef;
    value.Term = Term;
    value.Kind = Kind;
}

void TDnFunction::TakeArgument(TVarBase& argument) {
    const TDamn& value = SymbolOf(&argument);
    Coef = value.Coef;
    Term = value.Term;
    Kind = value.Kind;
}

void TDnFunction::Compute() { Wrap(); }

void TDnFunction::Wrap() {
    // The text is built first because TextForm still needs the old Coef and Kind.
    Term = Name() + "(" + TextForm(*this) + ")";
    Coef = 0;
    Kind = 1;
}

void TDnSqr::Compute() {
    if (!Term.empty()) {
        // Halving the exponent takes the root: x^6 becomes x^3, while x^3 is wrapped.
        if (Kind == 3 && Coef % 2 == 0) Coef /= 2;
        else Wrap();
        return;
    }
    if (Coef < 0) CalcFail("SQRT");
    const auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(Coef)));
    if (root * root == Coef) SetNumber(static_cast<std::int32_t>(root));
    else Wrap();
}

// A number that is not positive has no logarithm: an invalid argument.
void TDnLog::Compute() {
    if (!Term.empty()) return Wrap();
    if (Coef <= 0) CalcFail("EInvalidOp");
    std::int32_t r = 0;
    if (ExactLogarithm(10, Coef, r)) SetNumber(r);
    else Wrap();
}

// A base or argument that is not positive, or the base 1, is an invalid argument.
void TDnDLog::Compute() {
    // A symbolic argument returns before Base is parsed, so the base is copied as written.
    if (!Term.empty()) return SetLogarithmText(TextForm(*this));
    const std::int64_t base = BaseNumber(Base);
    if (base <= 0 || base == 1 || Coef <= 0) CalcFail("EInvalidOp");
    std::int32_t r = 0;
    if (ExactLogarithm(base, Coef, r)) SetNumber(r);
    else SetLogarithmText(std::to_string(Coef));
}

void TDnDLog::SetLogarithmText(const std::string& argument) {
    Term = Name() + "{" + Base + "}(" + argument + ")";
    Coef = 0;
    Kind = 1;
}
