#pragma once
#include "calc/varbase.h"

class TDoubleBase {
public:
    double Value = 0;
};

// The numeric value: one double-precision number.
class TDouble : public TDoubleBase, public TVarBase {
public:
    TDouble() = default;
    explicit TDouble(double value) { Value = value; }
    ~TDouble() override;

    void Add(const TOperands& op) override;
    void Subtract(const TOperands& op) override;
    void Negate(const TOperands& op) override;
    void Multiply(const TOperands& op) override;
    void Divide(const TOperands& op) override;
    void Power(const TOperands& op) override;
    void ReadNumber(const std::string& text, std::size_t& pos, const std::string& digits) override;
    void ReadName(const std::string& name) override;
    std::string Text() const override;
};

// The number of a value that must be numeric ("TNCT8" otherwise).
double& NumberOf(TVarBase* value);
