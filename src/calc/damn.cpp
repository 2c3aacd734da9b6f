#include "calc/damn.h"

#include "calc/calcfailure.h"

#include <cstdlib>
#include <string_view>

namespace {

constexpr TInfoIC kSumRecord{5, false, false, false, false, false};
constexpr TInfoIC kSumThenTerm{3, false, false, false, true, true};
constexpr TInfoIC kTermThenSum{2, false, true, false, false, false};
constexpr TInfoIC kTermThenTerm{0, false, true, false, true, false};

// Addition records by 3 * (left kind - 1) + (right kind - 1).
constexpr TCombinationTable kAddTable = {kSumRecord,   kSumThenTerm,  kSumThenTerm,
                                         kTermThenSum, kTermThenTerm, kTermThenTerm,
                                         kTermThenSum, kTermThenTerm, kTermThenTerm};

std::size_t RecordIndex(std::int32_t leftKind, std::int32_t rightKind) {
    return static_cast<std::size_t>(3 * (leftKind - 1) + (rightKind - 1));
}

std::string Magnitude(std::int32_t c) { return std::to_string(std::llabs(static_cast<long long>(c))); }

// True when the inside never closes more brackets than it opened and leaves none open.
bool IsBalanced(const std::string& text, std::size_t from, std::size_t to) {
    long depth = 0;
    for (std::size_t i = from; i < to; ++i) {
        if (text[i] == '(') ++depth;
        else if (text[i] == ')' && --depth < 0) return false;
    }
    return depth == 0;
}

// ((M)) loses its outer pair.
void StripDoubleBrackets(std::string& part) {
    const std::size_t n = part.size();
    if (n >= 4 && part.compare(0, 2, "((") == 0 && part.compare(n - 2, 2, "))") == 0 && IsBalanced(part, 2, n - 2))
        part = part.substr(1, n - 2);
}


// One of the operators outside any bracket, from the given position on.
bool HasTopLevel(const std::string& text, std::string_view operators, std::size_t from) {
    long depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        else if (text[i] == ')') --depth;
        else if (depth == 0 && i >= from && operators.find(text[i]) != std::string_view::npos) return true;
    }
    return false;
}

// "-" applied to one whole atom or bracket group: negating it again only
// drops the sign, where a second "-" would give "--", which no text reads.
bool IsNegatedWhole(const std::string& term) {
    return term.size() >= 2 && term[0] == '-' && !HasTopLevel(term, "+-*/^", 1);
}

// With bracketCompound, a part of more than one term is bracketed even
// without the record's wrap, so that a power keeps its base and exponent whole.
std::string Part(const TDamn& value, bool full, bool wrap, bool bracketCompound) {
    std::string part = full ? TextForm(value) : value.Term;
    if (wrap || (bracketCompound && HasTopLevel(part, "+-*/^", 0))) part = "(" + part + ")";
    StripDoubleBrackets(part);
    return part;
}

// A sum at the top level: negating it must bracket it first.
bool IsSum(const std::string& text) { return HasTopLevel(text, "+", 1); }

// Integer power with wrap-around; negative exponents truncate toward zero.
std::int32_t IntegerPower(std::int32_t base, std::int32_t exponent) {
    if (exponent < 0) {
        if (base == 0) CalcFail("EZeroDivide");
        if (base == 1) return 1;
        if (base == -1) return (exponent % 2 == 0) ? 1 : -1;
        return 0;
    }
    std::uint32_t result = 1;
    std::uint32_t factor = static_cast<std::uint32_t>(base);
    for (auto e = static_cast<std::uint32_t>(exponent); e != 0; e >>= 1) {
        if (e & 1) result *= factor;
        factor *= factor;
    }
    return static_cast<std::int32_t>(result);
}

// The common divisor of the division's reduction: 0 when one side is 0.
std::int64_t CommonDivisor(std::int64_t a, std::int64_t b) {
    std::int64_t c = std::min(a, b);
    std::int64_t d = std::max(a, b);
    std::int64_t g = c;
    while (c != 0) {
        g = c;
        const std::int64_t r = d % c;
        d = c;
        c = r;
    }
    return g < 0 ? -g : g;
}

bool IsNumber(const TDamnBase& v) { return v.Term.empty(); }

// A base written out, bracketed unless it is one term: (x+y)^2, not x+y^2.
std::string Base(const TDamnBase& v) {
    const std::string text = TextForm(v);
    return HasTopLevel(text, "+-*/^", 0) ? "(" + text + ")" : text;
}

} // namespace

std::int32_t Wrap32(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

TDamn& SymbolOf(TVarBase* value) {
    auto* symbol = dynamic_cast<TDamn*>(value);
    if (!symbol) CalcFail("TNCT8");
    return *symbol;
}

std::string TextForm(const TDamnBase& v) {
    const std::int32_t c = v.Coef;
    if (v.Kind == 2 && c < 0) return "-" + v.Term + (c != -1 ? "*" + Magnitude(c) : "");
    if (v.Term.empty()) return std::to_string(c);
    if (c == 0 || (c == 1 && v.Kind != 1)) return v.Term;
    switch (v.Kind) {
    case 1: return "(" + v.Term + (c > 0 ? "+" : "-") + Magnitude(c) + ")";
    case 2: return "(" + v.Term + "*" + Magnitude(c) + ")";
    default: return "(" + v.Term + "^" + std::to_string(c) + ")";
    }
}

void TDamn::Combine(const TDamn& left, const TDamn& right, const TInfoIC& record, char op) {
    const bool power = op == '^';
    std::string leftPart = Part(left, record.FullLeft, record.WrapLeft, power);
    std::string rightPart = Part(right, record.FullRight, record.WrapRight, power);
    if (record.Reversed) std::swap(leftPart, rightPart);
    Term = std::move(leftPart);
    if (!Term.empty() && !rightPart.empty()) Term += op;
    Term += rightPart;
    switch (record.Mode) {
    case 0: Coef = 0; break;
    case 1: Coef = 1; break;
    case 2: Coef = right.Coef; break;
    case 3: Coef = left.Coef; break;
    case 4: Coef = Wrap32(std::int64_t{left.Coef} * right.Coef); break;
    default: Coef = Wrap32(std::int64_t{left.Coef} + right.Coef); break;
    }
}

void TDamn::Add(const TOperands& op) {
    const TDamn& left = SymbolOf(op.Left);
    const TDamn& right = SymbolOf(op.Right);
    Combine(left, right, kAddTable[RecordIndex(left.Kind, right.Kind)], '+');
    Kind = 1;
}

// left - right is read as (-right) + left.
void TDamn::Subtract(const TOperands& op) {
    TOperands negated{op.Right, op.Left, op.Table};
    Negate(TOperands{op.Right, nullptr, nullptr});
    Add(negated);
}

void TDamn::Negate(const TOperands& op) {
    TDamn& v = SymbolOf(op.Left);
    if (v.Term.empty() || v.Kind == 2) {
        v.Coef = Wrap32(-std::int64_t{v.Coef});
    } else if (v.Kind == 1) {
        if (IsSum(v.Term)) v.Term = "(" + v.Term + ")";
        if (v.Coef != 0) {
            if (v.Term[0] == '-') v.Term.erase(0, 1);
            else v.Term.insert(0, 1, '-');
            v.Coef = Wrap32(-std::int64_t{v.Coef});
        } else if (IsNegatedWhole(v.Term)) {
            v.Term.erase(0, 1);
        } else {
            v.Coef = -1;
            v.Kind = 2;
        }
    } else if (v.Coef == 1 && IsNegatedWhole(v.Term)) {
        v.Term.erase(0, 1);
    } else {
        v.Term = "-" + TextForm(v);
        v.Coef = 1;
    }
}

void TDamn::Multiply(const TOperands& op) {
    const TDamn& left = SymbolOf(op.Left);
    const TDamn& right = SymbolOf(op.Right);
    const bool zeroFactor = (IsNumber(left) && left.Coef == 0) || (IsNumber(right) && right.Coef == 0);
    if (zeroFactor || (IsNumber(left) && IsNumber(right))) {
        SetNumber(Wrap32(std::int64_t{left.Coef} * right.Coef));
        return;
    }
    const std::int32_t leftKind = IsNumber(left) ? 2 : left.Kind;
    const std::int32_t rightKind = IsNumber(right) ? 2 : right.Kind;
    Combine(left, right, (*op.Table)[RecordIndex(leftKind, rightKind)], '*');
    StripDoubleBrackets(Term);
    Kind = Term.empty() ? 1 : 2;
}

void TDamn::Divide(const TOperands& op) {
    TDamn& left = SymbolOf(op.Left);
    TDamn& right = SymbolOf(op.Right);
    // Unlike the bare integer division, a zero divisor is refused: 0/0 as an
    // invalid argument, anything else as a division by zero.
    if (IsNumber(right) && right.Coef == 0) CalcFail(IsNumber(left) && left.Coef == 0 ? "EInvalidOp" : "EDivByZero");
    if (IsNumber(right) && (IsNumber(left) || left.Kind == 2)) {
        const std::int64_t g = CommonDivisor(right.Coef, left.Coef);
        if (g > 1) {
            right.Coef = Wrap32(right.Coef / g);
            left.Coef = Wrap32(left.Coef / g);
        }
    }
    if (IsNumber(right) && right.Coef == 1) {
        Coef = left.Coef;
        Term = left.Term;
        Kind = left.Kind;
        return;
    }
    DivideCombined(left, right, (*op.Table)[0]);
    Kind = 2;
}

// A negative factor of the divisor moves in front of the quotient; with a
// negative dividend as well, both signs cancel. The coefficient of a sum or a
// power is no factor: such a divisor keeps its sign inside its own text.
void TDamn::DivideCombined(TDamn& left, TDamn& right, const TInfoIC& record) {
    const bool factor = IsNumber(right) || right.Kind == 2;
    if (right.Coef >= 0 || !factor) {
        Combine(left, right, record, '/');
        return;
    }
    right.Coef = Wrap32(-std::int64_t{right.Coef});
    if (left.Coef < 0) {
        Negate(TOperands{&left, nullptr, nullptr});
        Combine(left, right, record, '/');
        return;
    }
    Combine(left, right, record, '/');
    Coef = -1;
}

void TDamn::Power(const TOperands& op) {
    const TDamn& left = SymbolOf(op.Left);
    const TDamn& right = SymbolOf(op.Right);
    if (IsNumber(right) && !IsNumber(left)) {
        if (right.Coef == 0) return SetNumber(1);
        Term = Base(left);
        Coef = right.Coef;
        Kind = 3;
        return;
    }
    if (!IsNumber(left) || !IsNumber(right)) {
        static constexpr TInfoIC kWrapped{1, true, true, true, true, false};
        static constexpr TInfoIC kProductBase{2, true, true, true, false, false};
        static constexpr TInfoIC kPowerOfProduct{4, false, false, false, false, false};
        static constexpr TInfoIC kPowerOfPower{3, false, false, false, true, false};
        const std::size_t e = RecordIndex(IsNumber(left) ? 2 : left.Kind, right.Kind);
        const TInfoIC& record = (e == 1 || e == 4) ? kProductBase
                                : e == 7           ? kPowerOfProduct
                                : e == 8           ? kPowerOfPower
                                                   : kWrapped;
        Combine(left, right, record, '^');
        Kind = 3;
        return;
    }
    if (left.Coef == 0 && right.Coef == 0) CalcFail("TNCT5");
    SetNumber(IntegerPower(left.Coef, right.Coef));
}

void TDamn::ReadNumber(const std::string& text, std::size_t& pos, const std::string& digits) {
    std::uint32_t number = 0;
    for (; pos < text.size() && digits.find(text[pos]) != std::string::npos; ++pos)
        number = number * 10u + static_cast<std::uint32_t>(text[pos] - '0');
    SetNumber(static_cast<std::int32_t>(number));
}

void TDamn::ReadName(const std::string& name) {
    Coef = 0;
    Term = name;
    Kind = 1;
}
