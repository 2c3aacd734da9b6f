/*
 * Draws a coordinate plane with function curves on a canvas. AddCurve stores a curve as an
 * evaluator picked by kind plus its own coefficients; Draw then fixes OriginLeft and OriginTop,
 * from which the drawing helpers turn plane units into pixels, and paints from the background up
 * to the curves. Width and Height measure at the same font size as Draw, so a caller can reserve
 * room beforehand. The canvas is held by pointer and must stay alive throughout.
 */
#include "graph/gpainter.h"

#include <cmath>
#include <cstdlib>

namespace {

double Sine(double x, const double* p) { return p[0] * std::sin(p[1] * x); }
double Cosine(double x, const double* p) { return p[0] * std::cos(p[1] * x); }
double Tangent(double x, const double* p) { return p[0] * std::tan(p[1] * x); }
// At x = 0 the tangent is 0 and the quotient is infinite or NaN; the range test in DrawCurve drops
// both.
double Cotangent(double x, const double* p) { return p[0] / std::tan(p[1] * x); }
double Quadratic(double x, const double* p) { return p[0] * x * x + p[1] * x + p[2]; }
// Nested multiplication from the highest power down: coefficients 1, 0, -2, 3 at x = 2 give ((2 +
// 0) * 2 - 2) * 2 + 3 = 7.
double Cubic(double x, const double* p) { return ((p[0] * x + p[1]) * x + p[2]) * x + p[3]; }
double Quartic(double x, const double* p) { return (((p[0] * x + p[1]) * x + p[2]) * x + p[3]) * x + p[4]; }
double SineSquared(double x, const double* p) {
    const double v = std::sin(p[0] * x);
    return v * v;
}
double SineOfSquare(double x, const double* p) { return std::sin(p[0] * x * x); }
double Exponential(double x, const double* p) { return std::pow(p[0], p[1] * x); }
// The base is changed by dividing logarithms: coefficients 2 and 4 at x = 2 give log 8 / log 2 =
// 3.
double Logarithm(double x, const double* p) { return x > 0 ? std::log(p[1] * x) / std::log(p[0]) : 0.0; }

// The curve families by kind.
constexpr std::array<GPainter::TEvaluator, GPainter::kKinds> kFamilies = {
    Sine, Cosine, Tangent, Cotangent, Quadratic, Cubic, Quartic, SineSquared, SineOfSquare, Exponential, Logarithm};

// Sets the graph's font size for the measures and restores it afterwards.
class TFontSizeScope {
public:
    // The old size is read in the initializer, before the body replaces it.
    TFontSizeScope(platform::TCanvas& canvas, int size) : Canvas(canvas), Saved(canvas.FontSize()) {
        Canvas.SetFontSize(size);
    }
    ~TFontSizeScope() { Canvas.SetFontSize(Saved); }

private:
    platform::TCanvas& Canvas;
    int Saved;
};

} // namespace

GPainter::GPainter(platform::TCanvas* canvas, int xMin, int yMin, int xMax, int yMax, bool drawNumbers)
    : XMin(xMin), YMin(yMin), XMax(xMax), YMax(yMax), DrawNumbers(drawNumbers), Canvas(canvas) {}

void GPainter::AddCurve(int kind, int xFrom, int yFrom, int xTo, int yTo, const double* coefficients,
                        platform::TColor color) {
    // An unknown kind adds nothing and raises no error.
    if (kind < 0 || kind >= kKinds) return;
    // The caller's array must hold at least this many values for the kind; they are copied, so it
    // need not outlive the call.
    const int count = kCoefficientCounts[static_cast<std::size_t>(kind)];
    CurveList.push_back({kFamilies[static_cast<std::size_t>(kind)], xFrom, yFrom, xTo, yTo,
                         std::vector<double>(coefficients, coefficients + count), color});
}

int GPainter::Width() {
    TFontSizeScope font(*Canvas, FontSize);
    // Draw puts the y label left of the frame whatever XMin is.
    return (XMax - XMin) * Unit + 10 + Canvas->TextWidth(YLabel);
}

int GPainter::Height() {
    TFontSizeScope font(*Canvas, FontSize);
    int h = (YMax - YMin) * Unit + 10;
    // With YMin at 0 the horizontal axis is the frame's bottom edge, so the label under it needs
    // extra height; with a negative YMin there are grid rows below the axis to take it.
    if (YMin >= 0) h += Canvas->TextHeight(XLabel);
    return h;
}

void GPainter::Draw(int x, int y) {
    TFontSizeScope font(*Canvas, FontSize);
    // Must precede the helpers, which all place their output from these two fields.
    OriginLeft = x + Canvas->TextWidth(YLabel) + 10;
    OriginTop = y;
    // Comes first because its filled white rectangle would cover anything already drawn inside the
    // frame.
    DrawFrameAndGrid();
    if (DrawNumbers && YMin < 0) DrawNumbersUnderAxis();
    if (DrawNumbers && NumberYAxis && XMin < 0) DrawNumbersBesideAxis();
    DrawAxes();
    DrawLabels();
    if (NameAxes) DrawAxisNames();
    // Walks backwards, so the curve added first is painted last and lies on top where curves
    // cross.
    for (auto curve = CurveList.rbegin(); curve != CurveList.rend(); ++curve) DrawCurve(*curve);
    Canvas->SetPenWidth(1);
}

void GPainter::DrawFrameAndGrid() {
    const int w = (XMax - XMin) * Unit, h = (YMax - YMin) * Unit;
    Canvas->SetBrushStyle(platform::TBrushStyle::Solid);
    Canvas->SetBrushColor(platform::kWhite);
    Canvas->SetPenColor(AxisColor);
    Canvas->SetPenWidth(XLabel.empty() && YLabel.empty() ? 2 : 1);
    Canvas->Rectangle(OriginLeft, OriginTop, OriginLeft + w, OriginTop + h);
    if (!DrawGrid) return;
    Canvas->SetPenWidth(1);
    Canvas->SetPenColor(GridColor);
    // Both ends are included: a range of 4 units gets 5 lines, the outer two painted over the
    // frame's edges in the grid colour.
    for (int i = 0; i <= XMax - XMin; ++i)
        Canvas->Line(OriginLeft + i * Unit, OriginTop, OriginLeft + i * Unit, OriginTop + h);
    for (int j = 0; j <= YMax - YMin; ++j)
        Canvas->Line(OriginLeft, OriginTop + j * Unit, OriginLeft + w, OriginTop + j * Unit);
}

// The numbers stand clear of the frame, the grid lines and the axis; a
// negative one gets a true minus, a stroke as long and as high as the bar
// of "+", which the surface's text encoding has no character for.
int GPainter::DrawSignedNumber(int x, int y, int n, bool draw) {
    const std::string digits = std::to_string(std::abs(n));
    const int sign = n < 0 ? Canvas->TextWidth("+") : 0;
    // With draw false only the width is computed, which lets a caller align the number before
    // drawing it.
    if (draw && n < 0) {
        const platform::TRect plus = Canvas->InkBounds("+");
        // The bar sits midway down the ink of the plus: ink from 6 to 10 puts it at y + 8.
        const int bar = y + (plus.Top + plus.Bottom) / 2;
        Canvas->Line(x + plus.Left, bar, x + plus.Right, bar);
    }
    if (draw) Canvas->TextOut(x + sign, y, digits);
    return sign + Canvas->TextWidth(digits);
}

void GPainter::DrawNumbersUnderAxis() {
    const int clearance = Scaled(4);
    Canvas->SetBrushStyle(platform::TBrushStyle::Clear);
    // The minus is a pen stroke, so the pen takes the font's colour to match the digits.
    Canvas->SetPenColor(Canvas->FontColor());
    Canvas->SetPenWidth(std::max(1, FontSize / 12));
    const int y = OriginTop + std::abs(YMax) * Unit + clearance;
    // Each number starts just right of its grid line; XMax is left out because its number would
    // begin beyond the frame.
    for (int n = XMin; n < XMax; ++n) DrawSignedNumber(OriginLeft + (n - XMin) * Unit + clearance, y, n, true);
}

// Right-aligned left of the vertical axis, each just below its grid line;
// 0 is already written under the horizontal axis.
void GPainter::DrawNumbersBesideAxis() {
    const int clearance = Scaled(4);
    Canvas->SetBrushStyle(platform::TBrushStyle::Clear);
    Canvas->SetPenColor(Canvas->FontColor());
    Canvas->SetPenWidth(std::max(1, FontSize / 12));
    const int axisX = OriginLeft + std::abs(XMin) * Unit;
    // YMin is skipped since its number, placed below its line, would fall under the frame; YMax is
    // skipped at the top, where the arrowhead is.
    for (int n = YMin + 1; n < YMax; ++n) {
        if (n == 0) continue;
        // Measuring pass for the right alignment: an axis at 100, a clearance of 4 and a width of
        // 15 start the number at 81.
        const int width = DrawSignedNumber(0, 0, n, false);
        DrawSignedNumber(axisX - clearance - width, OriginTop + (YMax - n) * Unit + clearance / 2, n, true);
    }
}

void GPainter::DrawAxes() {
    const int w = (XMax - XMin) * Unit, h = (YMax - YMin) * Unit;
    const int ax = std::abs(XMin) * Unit, ay = std::abs(YMax) * Unit;
    Canvas->SetPenColor(AxisColor);
    Canvas->SetBrushColor(AxisColor);
    Canvas->SetBrushStyle(platform::TBrushStyle::Solid);
    Canvas->SetPenWidth(Scaled(2));
    Canvas->Line(OriginLeft, OriginTop + ay, OriginLeft + w, OriginTop + ay);
    Canvas->Line(OriginLeft + ax, OriginTop, OriginLeft + ax, OriginTop + h);
    Canvas->SetPenWidth(1);
    // The arrow tips touch the frame's right and top edges and the bodies reach back inside,
    // filled by the brush set above.
    const int length = Scaled(10), half = Scaled(5);
    Canvas->Polygon({{OriginLeft + w - length, OriginTop + ay - half}, {OriginLeft + w, OriginTop + ay},
                     {OriginLeft + w - length, OriginTop + ay + half}});
    Canvas->Polygon({{OriginLeft + ax - half, OriginTop + length}, {OriginLeft + ax, OriginTop},
                     {OriginLeft + ax + half, OriginTop + length}});
}

// "x" above the end of the horizontal axis, "y" right of the vertical
// axis's head, in italic as in the formulas.
void GPainter::DrawAxisNames() {
    const int w = (XMax - XMin) * Unit;
    const int ax = std::abs(XMin) * Unit, ay = std::abs(YMax) * Unit;
    const std::uint8_t style = Canvas->FontStyle();
    Canvas->SetBrushStyle(platform::TBrushStyle::Clear);
    // Set before the names are measured, so that the widths and heights below are those of the
    // italic letters.
    Canvas->SetFontStyle(style | platform::fsItalic);
    if (XLabel.empty())
        Canvas->TextOut(OriginLeft + w - Canvas->TextWidth("x") - Scaled(2), OriginTop + ay - Canvas->TextHeight("x") - Scaled(4), "x");
    if (YLabel.empty()) Canvas->TextOut(OriginLeft + ax + Scaled(8), OriginTop, "y");
    Canvas->SetFontStyle(style);
}

void GPainter::DrawLabels() {
    Canvas->SetBrushStyle(platform::TBrushStyle::Clear);
    if (!XLabel.empty())
        Canvas->TextOut(OriginLeft + XMax * Unit - Canvas->TextWidth(XLabel), OriginTop + YMax * Unit + Unit / 6,
                        XLabel);
    // The gap of 10 matches the one Draw adds to OriginLeft, so the label begins exactly at the x
    // given to Draw.
    if (!YLabel.empty()) Canvas->TextOut(OriginLeft - Canvas->TextWidth(YLabel) - 10, OriginTop, YLabel);
}

void GPainter::DrawCurve(const FunDesc& curve) {
    // The curve's own limits are narrowed to the visible window; if nothing is left horizontally,
    // the loop does not run.
    const int x1 = std::max(curve.XFrom, XMin), y1 = std::max(curve.YFrom, YMin);
    const int x2 = std::min(curve.XTo, XMax), y2 = std::min(curve.YTo, YMax);
    Canvas->SetPenWidth(Scaled(2));
    Canvas->SetPenColor(curve.Color);
    bool lifted = true;
    int lastX = 0, lastY = 0;
    for (int i = (x1 - XMin) * Unit; i < (x2 - XMin) * Unit; ++i) {
        // One sample per pixel column: with XMin -5 and Unit 20, column 110 is x = 5.5 - 5 = 0.5.
        const double x = static_cast<double>(i) / Unit - std::abs(XMin);
        const double v = curve.Evaluate(x, curve.Coefficients.data());
        // Written as a negation so that NaN, which fails every comparison, also counts as outside.
        // Lifting the pen keeps the pieces on either side of a gap from being joined.
        if (!(v > y1 && v < y2)) {
            lifted = true;
            continue;
        }
        const int px = OriginLeft + i;
        // Pixels grow downwards: with YMax 4 and Unit 20, a value of 1.5 lies 50 pixels below the
        // top.
        const int py = static_cast<int>((std::abs(YMax) - v) * Unit + OriginTop);
        // The first point after a gap only sets the start of the next segment, so a lone visible
        // sample leaves no mark.
        if (!lifted) Canvas->Line(lastX, lastY, px, py);
        lifted = false;
        lastX = px;
        lastY = py;
    }
}
