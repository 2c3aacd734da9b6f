#include "graph/gpainter.h"
#include "platform/test_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool HasLine(const platform::TTestCanvas& c, int x1, int y1, int x2, int y2) {
    for (const auto& call : c.Calls)
        if (call.Op == "Line" && call.X1 == x1 && call.Y1 == y1 && call.X2 == x2 && call.Y2 == y2) return true;
    return false;
}

std::vector<std::string> Texts(const platform::TTestCanvas& c) {
    std::vector<std::string> texts;
    for (const auto& call : c.Calls)
        if (call.Op == "Text") texts.push_back(call.Text);
    return texts;
}

TEST(GPainter, SymmetricGraphHasCentredAxesAndNumbers) {
    platform::TTestCanvas canvas;
    GPainter painter(&canvas, -5, -5, 5, 5, true);
    painter.Unit = 40;
    EXPECT_EQ(painter.Width(), 410);
    EXPECT_EQ(painter.Height(), 410);
    painter.Draw(0, 0);
    EXPECT_EQ(painter.OriginLeft, 10);
    EXPECT_TRUE(HasLine(canvas, 10, 200, 410, 200));  // horizontal axis at the centre
    EXPECT_TRUE(HasLine(canvas, 210, 0, 210, 400));   // vertical axis at the centre
    // Each number 4 pixels clear of its grid line and the axis; a negative
    // one after a minus stroke as long as "+" is wide (6 at 12 points).
    EXPECT_EQ(Texts(canvas), (std::vector<std::string>{"5", "4", "3", "2", "1", "0", "1", "2", "3", "4"}));
    EXPECT_TRUE(HasLine(canvas, 14, 210, 20, 210)); // the minus of -5
    EXPECT_TRUE(HasLine(canvas, 174, 210, 180, 210)); // the minus of -1
    for (const auto& call : canvas.Calls)
        if (call.Op == "Text") EXPECT_EQ(call.Y1, 204) << call.Text;
    EXPECT_EQ(canvas.FontSize(), 10); // the surface's size is restored
}

TEST(GPainter, YLabelWidensTheBoxWithANegativeXMin) {
    platform::TTestCanvas canvas;
    GPainter painter(&canvas, -2, 0, 2, 3, true);
    painter.Unit = 40;
    painter.SetYLabel("yy");
    const int width = painter.Width();
    EXPECT_EQ(width, 160 + 10 + 12);
    painter.Draw(0, 0);
    for (const auto& call : canvas.Calls) EXPECT_LE(std::max(call.X1, call.X2), width) << call.Op << " " << call.Text;
}

TEST(GPainter, LabelledGraphPutsTheAxesOnTheEdges) {
    platform::TTestCanvas canvas;
    GPainter painter(&canvas, 0, 0, 4, 3, true);
    painter.Unit = 40;
    painter.SetXLabel("x");
    painter.SetYLabel("y");
    EXPECT_EQ(painter.Width(), 160 + 10 + 6);
    EXPECT_EQ(painter.Height(), 120 + 10 + 12);
    painter.Draw(0, 0);
    const int left = painter.OriginLeft;
    EXPECT_EQ(left, 6 + 10);
    EXPECT_TRUE(HasLine(canvas, left, 120, left + 160, 120)); // horizontal axis on the bottom edge
    EXPECT_TRUE(HasLine(canvas, left, 0, left, 120));         // vertical axis on the left edge
    EXPECT_EQ(Texts(canvas), (std::vector<std::string>{"x", "y"}));
}

TEST(GPainter, CurveBreaksOutsideTheVerticalBounds) {
    platform::TTestCanvas canvas;
    GPainter painter(&canvas, -2, -2, 2, 2, false);
    painter.Unit = 10;
    const double cot[] = {1, 1};
    painter.AddCurve(3, -2, -2, 2, 2, cot, platform::kRed);
    painter.Draw(0, 0);
    int strokes = 0, lastX = -100;
    for (const auto& call : canvas.Calls) {
        if (call.Op != "Line" || call.Color != platform::kRed) continue;
        if (call.X1 != lastX) ++strokes; // a stroke that does not go on from the last point
        lastX = call.X2;
    }
    EXPECT_EQ(strokes, 2); // lifted around the pole at 0, where |cot| leaves the bounds
}

TEST(GPainter, LogarithmIsZeroForNonPositiveX) {
    platform::TTestCanvas canvas;
    GPainter painter(&canvas, -2, -2, 2, 2, false);
    const double base[] = {2, 1};
    painter.AddCurve(10, -2, -2, 2, 2, base, platform::kBlue);
    ASSERT_EQ(painter.Curves().size(), 1u);
    EXPECT_EQ(painter.Curves()[0].Evaluate(-1, base), 0.0);
    EXPECT_DOUBLE_EQ(painter.Curves()[0].Evaluate(8, base), 3.0);
    const double coeffs[] = {1, 2, 3, 4, 5, 6};
    painter.AddCurve(6, -2, -2, 2, 2, coeffs, platform::kBlue);
    EXPECT_EQ(painter.Curves()[1].Coefficients.size(), 5u);
}

} // namespace

TEST(GPainter, AGraphGrowsWithItsFontAndNamesAndNumbersBothAxes) {
    platform::TTestCanvas canvas;
    GPainter painter(&canvas, -2, -2, 2, 2, true);
    painter.Unit = 80;
    painter.FontSize = 48;
    painter.NameAxes = true;
    painter.NumberYAxis = true;
    painter.Draw(0, 0);
    int axisPen = 0;
    std::vector<std::string> texts;
    for (const auto& call : canvas.Calls) {
        if (call.Op == "Line" && call.Y1 == call.Y2 && call.X2 - call.X1 == 320) axisPen = call.PenWidth;
        if (call.Op == "Text") {
            EXPECT_EQ(call.Size, 48) << call.Text;
            texts.push_back(call.Text + ((call.Style & platform::fsItalic) ? "/i" : ""));
        }
    }
    const bool bigArrow = std::any_of(canvas.Calls.begin(), canvas.Calls.end(), [](const auto& call) {
        return call.Op == "Polygon" && call.Text.rfind("290,140 ", 0) == 0; // 40 long, 20 each side
    });
    EXPECT_EQ(axisPen, 8); // 2 pixels at 12 points
    // Under the axis -2 ... 1, beside it 1 and -1, then the names.
    EXPECT_EQ(texts, (std::vector<std::string>{"2", "1", "0", "1", "1", "1", "x/i", "y/i"}));
    EXPECT_TRUE(bigArrow);
}
