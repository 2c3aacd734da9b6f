#pragma once
#include "formula/common_actions.h"

namespace formula {

// "SysUr": the equations stacked behind a left brace.
class TSysUravnActions : public TCommonActions {
public:
    using TCommonActions::TCommonActions;
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override;

    int BraceSize = 14;
};

// "Interval": the signs of a function on the intervals between its points,
// drawn as a chart over a number line. Pieces alternate sign, point, ...,
// sign; the sign "1" is negative, a last sign " " leaves the last interval out.
class TIntervalActions : public TCommonActions {
public:
    using TCommonActions::TCommonActions;
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override;

    int Step = 0;
    int ChartHeight = 0;
    int PenWidth = 2;

private:
    int PointCount() const { return (ArgumentCount() - 1) / 2; }
    bool Negative(int interval) const;
    bool LastLeftOut() const;
    void DrawSignMark(int x, int levelY, bool negative);
    void DrawAxis(GlobalStruct& settings, int x0, int y0, int chartWidth);
};

// Draws a left brace of the symbol pieces over the height at (x, y).
void DrawBrace(platform::TCanvas& canvas, const GlobalStruct& settings, int x, int y, int height, int glyphSize);

} // namespace formula
