/*
 * Lays out and draws two composite elements: equations stacked behind a brace, and a chart of
 * signs over a number line. Measure sizes the operands first, then sets their positions relative
 * to argument 0 and writes the size of the whole box there. Draw reuses what Measure stored, such
 * as BraceSize, Step and PenWidth, so it needs a finished Measure and positions already made
 * absolute.
 */
#include "formula/chart_elements.h"

#include <algorithm>

namespace formula {

void TSysUravnActions::Measure(GlobalStruct& s) {
    MeasureOperands(s);
    Kind = "SysUr";
    // Size 30 gives a brace glyph of 25 and Size 48 one of 45.
    BraceSize = Size >= 48 ? 45 : Size > 25 ? 25 : Size > 20 ? 20 : 14;
    // The brace is measured in bold because Draw shows it in bold; braceWidth, the left edge of
    // the equations, depends on it.
    Canvas->SetFontStyle(s.FormulaStyle | platform::fsBold);
    const int braceWidth = static_cast<int>(1.5 * MeasureGlyph(*Canvas, gBraceTop, BraceSize).W);
    Canvas->SetFontStyle(s.FormulaStyle);
    int y = 0, width = 0;
    for (int i = 1; i < ArgumentCount(); ++i) {
        TArgument& equation = Operand(i);
        equation.Left = braceWidth;
        equation.Top = y;
        y += equation.Height;
        width = std::max(width, equation.Width);
    }
    Left = Top = 0;
    // The element keeps only the brace column, while the parent's box covers the equations too:
    // heights 20 and 30 give Height 50 and axis 25.
    Width = braceWidth;
    Height = y;
    SetParentBox(braceWidth + width, y, y / 2);
}

void TSysUravnActions::Draw(GlobalStruct& s, int dx, int dy) {
    Canvas->SetFontStyle(s.FormulaStyle | platform::fsBold);
    DrawBrace(*Canvas, s, Left - dx, Top - dy, Height, BraceSize);
    Canvas->SetFontStyle(s.FormulaStyle);
    DrawOperands(s, dx, dy);
}

void DrawBrace(platform::TCanvas& canvas, const GlobalStruct& settings, int x, int y, int height, int glyphSize) {
    DrawPieces(canvas, settings, x, y, height, glyphSize, {gBraceTop, gBraceMiddle, gBraceBottom});
}

bool TIntervalActions::Negative(int interval) const { return ArgumentAt(1 + 2 * interval)->Text == "1"; }

bool TIntervalActions::LastLeftOut() const { return ArgumentAt(ArgumentCount() - 1)->Text == " "; }

void TIntervalActions::Measure(GlobalStruct& s) {
    MeasureOperands(s);
    Kind = "Interval";
    int widest = 0, tallest = 0;
    for (int k = 1; k <= PointCount(); ++k) {
        widest = std::max(widest, Operand(2 * k).Width);
        tallest = std::max(tallest, Operand(2 * k).Height);
    }
    Step = 6 * Size;
    ChartHeight = 3 * Size;
    // At Size 20 the step is 120; a label 150 wide raises it to 210, so labels centred one step
    // apart do not touch.
    if (widest >= 6 * Size) {
        Step = static_cast<int>(1.4 * widest);
        ChartHeight = static_cast<int>(0.7 * widest);
    }
    PenWidth = Size > 24 ? 3 : 2;
    const int pieces = ArgumentCount() - 1;
    // Half a step more than the intervals drawn: three pieces at Step 120 give 300 for two
    // intervals, or 180 when the last is left out.
    int chartWidth = (pieces + 2) * Step / 2;
    if (LastLeftOut()) chartWidth -= Step;
    Left = 20;
    Top = 0;
    Width = chartWidth;
    Height = ChartHeight;
    for (int k = 1; k <= PointCount(); ++k) {
        TArgument& point = Operand(2 * k);
        point.Left = 20 + k * Step - point.Width / 2;
        point.Top = ChartHeight + 3;
    }
    Canvas->SetFontName(s.TextFontName);
    const int xWidth = MeasureText(*Canvas, "x", Size).W;
    Canvas->SetFontName(kFormulaFace);
    TArgument& parent = Parent();
    parent.Height = ChartHeight + 3 + tallest;
    parent.Width = chartWidth + xWidth + 40;
    parent.Axis = ChartHeight;
}

void TIntervalActions::DrawSignMark(int x, int levelY, bool negative) {
    // Canvas y grows downwards, so either mark moves from its level towards the number line: with
    // ChartHeight 60 a plus sits at 15 and a minus at 45.
    const int toward = negative ? -ChartHeight / 4 : ChartHeight / 4;
    const int y = levelY + toward;
    const int half = Step / 20;
    Canvas->Line(x - half, y, x + half, y);
    if (!negative) Canvas->Line(x, y - ChartHeight / 10, x, y + ChartHeight / 10);
}

void TIntervalActions::Draw(GlobalStruct& s, int dx, int dy) {
    if (ArgumentCount() < 2) return;
    const int x0 = Left - dx, y0 = Top - dy;
    const int top = y0, bottom = y0 + ChartHeight, middle = y0 + ChartHeight / 2;
    auto level = [&](int interval) { return Negative(interval) ? bottom : top; };
    Canvas->SetPenColor(s.FormulaColor);
    Canvas->SetPenWidth(PenWidth);
    const int points = PointCount();
    for (int j = 0; j < points; ++j) {
        const int xa = x0 + j * Step, xb = xa + Step;
        Canvas->Line(xa, level(j), xb, level(j));
        // With equal signs on both sides the line goes only to the axis, and the next interval
        // starts again at the same level; a change of sign crosses to the other level.
        if (Negative(j) == Negative(j + 1)) Canvas->Line(xb, level(j), xb, middle);
        else Canvas->Line(xb, level(j), xb, level(j + 1));
        DrawSignMark(xa + Step / 2, level(j), Negative(j));
    }
    if (!LastLeftOut()) {
        const int xa = x0 + points * Step;
        Canvas->Line(xa, level(points), xa + Step, level(points));
        DrawSignMark(xa + Step / 2, level(points), Negative(points));
    }
    DrawAxis(s, x0, middle, Width);
    for (int k = 1; k <= points; ++k) Operand(2 * k).Draw(s, dx, dy);
}

void TIntervalActions::DrawAxis(GlobalStruct& s, int x0, int y, int chartWidth) {
    Canvas->SetPenWidth(PenWidth - 1);
    const int from = x0 - 10, to = x0 + chartWidth + 10;
    Canvas->Line(from, y, to, y);
    Canvas->Line(to, y, to - 5, y - 5);
    Canvas->Line(to, y, to - 5, y + 5);
    Canvas->SetPenWidth(1);
    Canvas->SetFontName(s.TextFontName);
    Canvas->SetFontSize(Size);
    const int h = Canvas->TextHeight("x");
    Canvas->TextOut(to + 3, y - h / 2, "x");
    // The point labels are drawn next, and a leaf sets its font size but not its face.
    Canvas->SetFontName(kFormulaFace);
}

} // namespace formula
