#pragma once
#include "formula/common_actions.h"

namespace formula {

// Function names ("Sin", "Lg", "f", ...): the name as written, then the
// argument, the name centred on the argument's axis.
class TFunctionActions : public TCommonActions {
public:
    using TCommonActions::TCommonActions;
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override { DrawTextAndOperands(settings, dx, dy); }
};

// "Fun": a name (piece 0) followed by piece 1.
class TFunActions : public TCommonActions {
public:
    using TCommonActions::TCommonActions;
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override { DrawOperands(settings, dx, dy); }
};

// "Log": "log" with a lowered base, then the argument.
class TCommonLogarithmActions : public TCommonActions {
public:
    using TCommonActions::TCommonActions;
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override { DrawTextAndOperands(settings, dx, dy); }
};

// "PowFun": a name, a raised power (or primes), then the argument.
class TPowFunActions : public TCommonActions {
public:
    using TCommonActions::TCommonActions;
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override { DrawOperands(settings, dx, dy); }
};

// "DifFun": piece 0 in parentheses with the derivative marks raised after it.
class TDifFunActions : public TCommonActions {
public:
    using TCommonActions::TCommonActions;
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override { DrawOperands(settings, dx, dy); }
};

// "Exp": "e" with piece 0 as its exponent.
class TExpFunActions : public TCommonActions {
public:
    using TCommonActions::TCommonActions;
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override;
};

// Primes "'", "''", "'''" written as an index or power.
bool IsPrimeMark(const std::string& text);
// Primes (', '', ''') are set at the size of what they mark, beside its
// top, and measured as drawn; returns whether the marks are primes.
bool SetPrimesAtSize(TArgument& marks, int size);

} // namespace formula
