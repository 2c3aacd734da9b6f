/*
 * Lays out and draws operators that carry limits or stand between operands. Each Measure has the
 * operands measured first, sets offsets for the operands and its own sign within one box, then
 * passes that box's size and axis to SetParentBox. Draw reuses the stored positions, less the
 * scroll offsets dx and dy, so Measure must run before it. The large signs share one layout, which
 * reaches the sum, integral and area integral through virtual hooks for sign size, glyph, gap and
 * drawing.
 */
#include "formula/limit_elements.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace formula {

namespace {

// Shifts every part down so that none starts above the box.
void ClampTops(std::initializer_list<int*> tops, int& axis) {
    // Starting from 0 means parts are only ever moved down. The axis moves with them, so alignment
    // survives: tops -4, 0 and 10 with axis 6 become 0, 4 and 14 with axis 10.
    int least = 0;
    for (int* t : tops) least = std::min(least, *t);
    if (least >= 0) return;
    for (int* t : tops) *t -= least;
    axis -= least;
}

} // namespace

void TLimActions::Measure(GlobalStruct& s) {
    MeasureOperands(s);
    TArgument& below = Operand(1);
    TArgument& body = Operand(2);
    const TBox name = MeasureLeaf(*Canvas, Text, Size);
    Kind = "Lim";
    Width = name.W;
    Height = name.H;
    const int column = std::max(name.W, below.Width);
    Left = (column - name.W) / 2;
    below.Left = (column - below.Width) / 2;
    body.Left = column + 5;
    int axis;
    // Both branches put the middle of the name on the body's axis. Here a tall body may get a
    // negative top, which ClampTops repairs: name height 20, limit height 12 and body axis 15 give
    // body top -5, then name top 5, body top 0 and axis 15.
    if (body.Axis < name.H / 2 + below.Height) {
        Top = 0;
        body.Top = name.H / 2 - body.Axis;
        axis = name.H / 2;
    } else {
        Top = body.Axis - name.H / 2;
        body.Top = 0;
        axis = body.Axis;
    }
    below.Top = Top + name.H;
    ClampTops({&Top, &below.Top, &body.Top}, axis);
    SetParentBox(body.Left + body.Width, std::max({Top + name.H, below.Top + below.Height, body.Top + body.Height}),
                 axis);
}

void TAimsActions::Measure(GlobalStruct& s) {
    MeasureOperands(s);
    TArgument& from = Operand(1);
    TArgument& to = Operand(2);
    const TBox arrow = MeasureGlyph(*Canvas, gArrow, Size);
    Kind = "Aims";
    Width = arrow.W;
    Height = arrow.H;
    from.Left = 0;
    Left = from.Width + 3;
    to.Left = Left + arrow.W + 3;
    // The deepest of the three axes becomes the common one, so no top can be negative and no
    // clamping is needed.
    const int axis = std::max({from.Axis, to.Axis, arrow.H / 2});
    from.Top = axis - from.Axis;
    to.Top = axis - to.Axis;
    Top = axis - arrow.H / 2;
    SetParentBox(to.Left + to.Width, std::max({from.Top + from.Height, to.Top + to.Height, Top + arrow.H}), axis);
}

void TAimsActions::Draw(GlobalStruct& s, int dx, int dy) {
    DrawGlyph(*Canvas, Left - dx, Top - dy - 2, gArrow, Size);
    DrawOperands(s, dx, dy);
}

void TBigOperatorActions::Measure(GlobalStruct& s) {
    MeasureOperands(s);
    TArgument& upper = Operand(1);
    TArgument& lower = Operand(2);
    TArgument& body = Operand(3);
    const TBox sign = SignBox();
    Kind = SignKind();
    Width = sign.W;
    Height = sign.H;
    const int limits = std::max(upper.Width, lower.Width);
    const int column = std::max(sign.W, limits);
    Left = (column - sign.W) / 2;
    upper.Left = (column - upper.Width) / 2 + LimitShift();
    lower.Left = (column - lower.Width) / 2 + LimitShift();
    // The flag tells the sign that its limits, not the sign itself, set the column width.
    body.Left = column + GapAfter(limits > sign.W);
    // The limits keep a small gap to the sign's ink, not to its line box,
    // and the ink is centred on the body's axis.
    const platform::TRect ink = GlyphInk(*Canvas, SignGlyph(), 2 * Size);
    // With Size 28, upper height 20 and ink from 6 to 70, the gap is 4, Top is 18 and the ink
    // starts at 24; the lower limit starts at 92. Top goes negative when the blank above the ink
    // exceeds the upper limit plus gap, hence the clamp below.
    const int gap = Size / 7;
    upper.Top = 0;
    Top = upper.Height + gap - ink.Top;
    lower.Top = Top + ink.Bottom + gap;
    int axis;
    const int middle = Top + (ink.Top + ink.Bottom) / 2;
    if (body.Axis < middle) {
        body.Top = middle - body.Axis;
        axis = middle;
    } else {
        // A body reaching higher above its axis than the sign's middle pushes sign and limits down
        // together, keeping their gaps.
        const int shift = body.Axis - middle;
        upper.Top += shift;
        Top += shift;
        lower.Top += shift;
        body.Top = 0;
        axis = body.Axis;
    }
    ClampTops({&upper.Top, &Top, &lower.Top, &body.Top}, axis);
    SetParentBox(body.Left + body.Width, std::max({Top + ink.Bottom, lower.Top + lower.Height, body.Top + body.Height}),
                 axis);
}

void TBigOperatorActions::Place(GlobalStruct&, TMyTree&) { PlaceOperands(ArgumentCount() - 1); }

void TBigOperatorActions::Draw(GlobalStruct& s, int dx, int dy) {
    DrawSign(Left - dx, Top - dy);
    DrawOperands(s, dx, dy);
}

TBox TSummActions::SignBox() { return MeasureGlyph(*Canvas, gSum, 2 * Size); }

void TSummActions::DrawSign(int x, int y) { DrawGlyph(*Canvas, x, y, gSum, 2 * Size); }

int TIntegralActions::Widening() const {
    if (Size <= 36) return 11;
    if (Size <= 48) return 14;
    if (Size <= 56) return 16;
    return 20;
}

TBox TIntegralActions::SignBox() {
    TBox box = MeasureGlyph(*Canvas, gIntegral, 2 * Size);
    box.W += Widening();
    return box;
}

void TIntegralActions::DrawSign(int x, int y) {
    // Half of the widening goes left of the glyph, the rest stays on its right: 5 and 6 of 11.
    DrawGlyph(*Canvas, x + Widening() / 2, y, gIntegral, 2 * Size);
}

int TIntegralActions::GapAfter(bool limitsWider) const {
    const int gap = Size / 10 + 3;
    return limitsWider ? gap / 2 : gap;
}

int TAreaIntegralActions::SecondSignOffset(int signWidth) const { return std::max(8, 2 * signWidth / 3); }

TBox TAreaIntegralActions::SignBox() {
    TBox box = MeasureGlyph(*Canvas, gIntegral, 2 * Size);
    // The offset is taken from the bare glyph width, before widening, as DrawSign does; the two
    // must agree or the second sign leaves its box.
    box.W += SecondSignOffset(box.W) + Widening();
    return box;
}

void TAreaIntegralActions::DrawSign(int x, int y) {
    const TBox one = MeasureGlyph(*Canvas, gIntegral, 2 * Size);
    const int x0 = x + Widening() / 2;
    DrawGlyph(*Canvas, x0, y, gIntegral, 2 * Size);
    const int offset = SecondSignOffset(one.W);
    DrawGlyph(*Canvas, x0 + offset, y, gIntegral, 2 * Size);
    // The ring is drawn across both signs at the middle of their ink.
    const platform::TRect ink = GlyphInk(*Canvas, gIntegral, 2 * Size);
    const int cx = x0 + (ink.Left + ink.Right + offset) / 2, cy = y + (ink.Top + ink.Bottom) / 2;
    // The ring spans about four fifths of the joint ink: ink 4 to 20 with offset 12 spans 28, so
    // rx is 11.
    const int rx = 2 * (ink.Right - ink.Left + offset) / 5, ry = std::max(2, Size / 5);
    std::vector<platform::TPoint> ring;
    for (int i = 0; i < 32; ++i) {
        const double a = 2 * 3.14159265358979 * i / 32;
        ring.push_back({cx + static_cast<int>(std::lround(rx * std::cos(a))), cy + static_cast<int>(std::lround(ry * std::sin(a)))});
    }
    const platform::TBrushStyle brush = Canvas->BrushStyle();
    // A clear brush keeps the ring's inside from covering the signs.
    Canvas->SetBrushStyle(platform::TBrushStyle::Clear);
    Canvas->SetPenColor(Canvas->FontColor());
    Canvas->SetPenWidth(std::max(1, LineThickness(Size) - 1));
    Canvas->Polygon(ring);
    Canvas->SetPenWidth(1);
    Canvas->SetBrushStyle(brush);
}

void TAfterIntActions::Measure(GlobalStruct& s) {
    MeasureOperands(s);
    TArgument& upper = Operand(1);
    TArgument& lower = Operand(2);
    TArgument& body = Operand(3);
    Kind = "AfterInt";
    BarThickness = LineThickness(Size);
    const int hWidth = MeasureText(*Canvas, "H", Size).W;
    // The H width is the least space between the limits: heights 12 and 12 with H 14 give a bar of
    // 38, and the lower limit starts at 26.
    const int barHeight = std::max(body.Height, upper.Height + lower.Height + hWidth);
    body.Left = 0;
    body.Top = (barHeight - body.Height) / 2;
    // Dividing first keeps the spacing in whole steps of Size / 3: at Size 20 the bar stands 18
    // after the body and the limits 6 after the bar.
    Left = body.Width + 3 * (Size / 3);
    Top = 0;
    Width = BarThickness;
    Height = barHeight;
    upper.Left = lower.Left = body.Width + BarThickness + 4 * (Size / 3);
    upper.Top = 0;
    lower.Top = barHeight - lower.Height;
    SetParentBox(upper.Left + std::max(upper.Width, lower.Width), barHeight, body.Top + body.Axis);
}

void TAfterIntActions::Draw(GlobalStruct& s, int dx, int dy) {
    DrawVerticalBar(*Canvas, s, Left - dx, Top - dy, Height, BarThickness);
    DrawOperands(s, dx, dy);
}

} // namespace formula
