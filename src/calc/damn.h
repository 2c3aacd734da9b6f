#pragma once
#include "calc/varbase.h"

#include <cstdint>
#include <string>

// An exact symbolic value: with an empty text the integer Coef; otherwise by
// Kind 1 Term plus Coef, 2 Term times Coef, 3 Term raised to Coef.
class TDamnBase {
public:
    void SetNumber(std::int32_t number) {
        Coef = number;
        Term.clear();
        Kind = 1;
    }
    std::int32_t Coef = 0;
    std::string Term;
    std::int32_t Kind = 1;
};

// The value written out with its coefficient, e.g. (x+3), -x*2, (x^2), 5.
std::string TextForm(const TDamnBase& value);

// The symbolic value of the calculator's symbolic mode.
class TDamn : public TDamnBase, public TVarBase {
public:
    void Add(const TOperands& op) override;
    void Subtract(const TOperands& op) override;
    void Negate(const TOperands& op) override;
    void Multiply(const TOperands& op) override;
    void Divide(const TOperands& op) override;
    void Power(const TOperands& op) override;
    void ReadNumber(const std::string& text, std::size_t& pos, const std::string& digits) override;
    void ReadName(const std::string& name) override;
    std::string Text() const override { return TextForm(*this); }

private:
    void Combine(const TDamn& left, const TDamn& right, const TInfoIC& record, char op);
    void DivideCombined(TDamn& left, TDamn& right, const TInfoIC& record);
};

// The symbolic value of a value that must be symbolic ("TNCT8" otherwise).
TDamn& SymbolOf(TVarBase* value);

// Wrapping 32-bit arithmetic of symbolic numbers.
std::int32_t Wrap32(std::int64_t value);
