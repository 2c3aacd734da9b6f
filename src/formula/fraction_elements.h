#pragma once
#include "formula/common_actions.h"

namespace formula {

// "/": numerator over denominator, centred on the wider, the bar on the axis.
class TDivideActions : public TCommonActions {
public:
    using TCommonActions::TCommonActions;
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override;
    void Place(GlobalStruct&, TMyTree&) override { PlaceOperands(2); }
    void Highlight(GlobalStruct& settings, platform::TColor color) override;
};

// "^": the exponent raised after the base, overlapping its top.
class TPowActions : public TCommonActions {
public:
    using TCommonActions::TCommonActions;
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override { DrawOperands(settings, dx, dy); }
    void Place(GlobalStruct&, TMyTree&) override { PlaceOperands(2); }

private:
    // (sin(x))^2 is shown as sin^2(x): the exponent moves behind the name.
    bool MeasureAsFunctionPower(GlobalStruct& settings);
};

} // namespace formula
