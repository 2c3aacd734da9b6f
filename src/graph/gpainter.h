#pragma once
#include "platform/canvas.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

// Draws a function graph: a framed grid of unit cells, two axes with arrow
// heads, optional labels and numbers, and curves of eleven fixed families
// sampled once per pixel column.
class GPainter {
public:
    using TEvaluator = double (*)(double x, const double* p);

    // One curve: its family, bounds, coefficients and colour.
    struct FunDesc {
        TEvaluator Evaluate;
        int XFrom, YFrom, XTo, YTo;
        std::vector<double> Coefficients;
        platform::TColor Color;
    };

    static constexpr int kKinds = 11;
    // Coefficients each kind takes.
    static constexpr std::array<int, kKinds> kCoefficientCounts = {2, 2, 2, 2, 3, 4, 5, 1, 1, 2, 2};

    GPainter(platform::TCanvas* canvas, int xMin, int yMin, int xMax, int yMax, bool drawNumbers);

    void SetXLabel(const std::string& text) { XLabel = text; }
    void SetYLabel(const std::string& text) { YLabel = text; }
    // Takes as many coefficients as the kind needs from `coefficients`.
    void AddCurve(int kind, int xFrom, int yFrom, int xTo, int yTo, const double* coefficients,
                  platform::TColor color);

    int Width();
    int Height();
    // Draws with the top-left corner of the whole picture at (x, y).
    void Draw(int x, int y);

    const std::vector<FunDesc>& Curves() const { return CurveList; }

    int XMin, YMin, XMax, YMax;
    int Unit = 35;
    // The size of numbers and labels; strokes and arrow heads grow with it.
    int FontSize = 12;
    // Names "x" and "y" at the arrow heads of axes that no label names.
    bool NameAxes = false;
    // Numbers beside the vertical axis too, left of it.
    bool NumberYAxis = false;
    platform::TColor GridColor{255, 255, 255};
    platform::TColor AxisColor = platform::kBlack;
    bool DrawGrid = true;
    bool DrawNumbers;
    std::string XLabel, YLabel;
    int OriginLeft = 0, OriginTop = 0;

private:
    void DrawFrameAndGrid();
    void DrawNumbersUnderAxis();
    void DrawNumbersBesideAxis();
    // A number with a true minus; returns its width.
    int DrawSignedNumber(int x, int y, int n, bool draw);
    int Scaled(int pixels) const { return std::max(pixels, pixels * FontSize / 12); }
    void DrawAxes();
    void DrawAxisNames();
    void DrawLabels();
    void DrawCurve(const FunDesc& curve);

    platform::TCanvas* Canvas;
    std::vector<FunDesc> CurveList;
};
