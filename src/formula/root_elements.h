#pragma once
#include "formula/common_actions.h"

namespace formula {

// "Sqrt": the root sign over the radicand.
class TSqrtActions : public TCommonActions {
public:
    using TCommonActions::TCommonActions;
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override;
    void Place(GlobalStruct&, TMyTree&) override { PlaceOperands(ArgumentCount() - 1); }
    void Highlight(GlobalStruct& settings, platform::TColor color) override;

    int PenWidth = 1;
    int SignWidth = 0;

protected:
    // Lays the sign over the radicand; the hook's first segment at H / hookDivisor.
    void MeasureSign(GlobalStruct& settings);
    void DrawSign(const GlobalStruct& settings, int x0, int y0, int firstSegmentEnd);
    int HookDivisor = 3;
};

// "SqrtPow": a root with its index (piece 1) at the hook.
class TSqrtPowActions : public TSqrtActions {
public:
    TSqrtPowActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size);
    void Measure(GlobalStruct& settings) override;
};

} // namespace formula
