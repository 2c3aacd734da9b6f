#pragma once
#include "calc/afunbase.h"
#include "calc/damn.h"

// The symbolic functions. Each works on its own symbolic value; what it
// cannot evaluate exactly it wraps: name(argument).
class TDnFunction : public TAFunBase, public TDamnBase {
public:
    using TAFunBase::TAFunBase;
    void DeliverResult(TVarBase& result) const override;
    void TakeArgument(TVarBase& argument) override;
    void Compute() override;

protected:
    void Wrap();
};

// Only wraps its argument (sin, cos, abs, exp, ln, the trigonometric rest).
using TDnSin = TDnFunction;
using TDnCos = TDnFunction;
using TDnAbs = TDnFunction;
using TDnExp = TDnFunction;

class TDnSqr : public TDnFunction {
public:
    using TDnFunction::TDnFunction;
    void Compute() override;
};

// lg: the decimal logarithm of an exact power of ten.
class TDnLog : public TDnFunction {
public:
    using TDnFunction::TDnFunction;
    void Compute() override;
};

// log{base}: the logarithm of an exact power of the base.
class TDnDLog : public TDnFunction {
public:
    using TDnFunction::TDnFunction;
    void Compute() override;
    std::string Base;

private:
    void SetLogarithmText(const std::string& argument);
};
