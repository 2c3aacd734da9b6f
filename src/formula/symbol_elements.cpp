/*
 * Lays out and paints formula elements built from symbol glyphs, text pieces and coloured boxes.
 * Measure fixes an element's own box and the places of its operands, then passes the total size
 * and axis height on through SetParentBox. Draw paints from those stored positions, so it needs a
 * finished Measure. The named glyph and sign classes only bind a glyph code and a kind string to
 * one of two shared bases.
 */
#include "formula/symbol_elements.h"

#include <algorithm>

namespace formula {

namespace {

using TArgs = std::vector<TArgument*>;

} // namespace

// The match is on the exact string, so "01" gives navy, not red.
platform::TColor NumberedColor(const std::string& number) {
    if (number == "1") return platform::kRed;
    if (number == "2") return platform::kBlue;
    if (number == "3") return platform::kGreen;
    if (number == "4") return platform::kPurple;
    return platform::kNavy;
}

TGlyphActions::TGlyphActions(std::string text, TArgs arguments, platform::TCanvas* canvas, int size,
                             unsigned char glyph, std::string kind)
    : TCommonActions(std::move(text), std::move(arguments), canvas, size), Glyph(glyph), GlyphKind(std::move(kind)) {}

// Operands are not measured, since the glyph alone makes up the box. The axis is half the height,
// rounded down: a glyph 21 high gets axis 10.
void TGlyphActions::Measure(GlobalStruct&) {
    const TBox box = MeasureGlyphInText(*Canvas, Glyph, Size);
    Kind = GlyphKind;
    Width = box.W;
    Height = box.H;
    Left = Top = 0;
    SetParentBox(box.W, box.H, box.H / 2);
    // The parent takes over the glyph's kind, except for infinity, where it keeps the kind it had.
    if (GlyphKind != "Infinity") Parent().Kind = GlyphKind;
}

void TGlyphActions::Draw(GlobalStruct&, int dx, int dy) {
    DrawGlyphInText(*Canvas, Left - dx, Top - dy, Glyph, Size);
}

TAlphaActions::TAlphaActions(std::string text, TArgs arguments, platform::TCanvas* canvas, int size)
    : TGlyphActions(std::move(text), std::move(arguments), canvas, size, gAlpha, "Alfa") {}
TBetaActions::TBetaActions(std::string text, TArgs arguments, platform::TCanvas* canvas, int size)
    : TGlyphActions(std::move(text), std::move(arguments), canvas, size, gBeta, "Beta") {}
TGammaActions::TGammaActions(std::string text, TArgs arguments, platform::TCanvas* canvas, int size)
    : TGlyphActions(std::move(text), std::move(arguments), canvas, size, gGamma, "Gamma") {}
TFiActions::TFiActions(std::string text, TArgs arguments, platform::TCanvas* canvas, int size)
    : TGlyphActions(std::move(text), std::move(arguments), canvas, size, gPhi, "Fi") {}
TInfinityActions::TInfinityActions(std::string text, TArgs arguments, platform::TCanvas* canvas, int size)
    : TGlyphActions(std::move(text), std::move(arguments), canvas, size, gInfinity, "Infinity") {}

TSignBeforeActions::TSignBeforeActions(std::string text, TArgs arguments, platform::TCanvas* canvas, int size,
                                       unsigned char glyph, std::string kind)
    : TCommonActions(std::move(text), std::move(arguments), canvas, size), Glyph(glyph), SignKind(std::move(kind)) {}

void TSignBeforeActions::Measure(GlobalStruct& s) {
    TArgument& arg = Operand(1);
    // The argument goes first, because its width, height and axis are read below.
    arg.Measure(s);
    const TBox sign = MeasureGlyph(*Canvas, Glyph, Size);
    Kind = SignKind;
    Width = sign.W;
    Height = sign.H;
    Left = 0;
    arg.Left = sign.W + Size / 6;
    // The sign stands on the baseline of the argument's text.
    const int shift = GlyphBaseline(*Canvas, Size) - TextBaseline(*Canvas, arg.Size);
    // The part with the smaller baseline is pushed down, so neither top goes negative. With a
    // glyph baseline of 30 and a text baseline of 24, the argument drops to 6 and the sign stays
    // at 0; with the two swapped, the sign drops to 6 instead.
    arg.Top = std::max(0, shift);
    Top = std::max(0, -shift);
    const int bottom = std::max(arg.Top + arg.Height, Top + sign.H);
    SetParentBox(arg.Left + arg.Width, bottom, arg.Top + arg.Axis);
}

void TSignBeforeActions::Draw(GlobalStruct& s, int dx, int dy) {
    DrawGlyph(*Canvas, Left - dx, Top - dy, Glyph, Size);
    DrawOperands(s, dx, dy);
}

TAngleActions::TAngleActions(std::string text, TArgs arguments, platform::TCanvas* canvas, int size)
    : TSignBeforeActions(std::move(text), std::move(arguments), canvas, size, gAngle, "Angle") {}
TThreeAngleActions::TThreeAngleActions(std::string text, TArgs arguments, platform::TCanvas* canvas, int size)
    : TSignBeforeActions(std::move(text), std::move(arguments), canvas, size, gDelta, "TreeAngle") {}

void TCommonTextActions::Measure(GlobalStruct& s) {
    MeasureOperands(s);
    Kind = "CommonText";
    int x = 0, height = 0;
    // Operands count from 1; with none, the parent box becomes 0 by 0.
    for (int i = 1; i < ArgumentCount(); ++i) {
        TArgument& piece = Operand(i);
        piece.Left = x;
        piece.Top = 0;
        x += piece.Width;
        height = std::max(height, piece.Height);
    }
    SetParentBox(x, height, height / 2);
}

void TColorRectangleActions::Measure(GlobalStruct&) {
    Kind = "ColorRectangle";
    Left = Top = 0;
    Width = 3 * Size;
    Height = 2 * Size;
    Parent().Kind = " ";
    // The height is twice Size, so an axis at Size runs through the middle.
    SetParentBox(Width, Height, Size);
}

void TColorRectangleActions::Draw(GlobalStruct&, int dx, int dy) {
    // The brush is saved here and put back at the end; the pen is left black with width 1.
    const platform::TBrushStyle brush = Canvas->BrushStyle();
    const platform::TColor brushColor = Canvas->BrushColor();
    Canvas->SetBrushStyle(platform::TBrushStyle::Solid);
    // Operand 1 is read only when it exists; otherwise the fill is navy.
    Canvas->SetBrushColor(NumberedColor(ArgumentCount() > 1 ? Operand(1).Text : std::string()));
    Canvas->SetPenColor(platform::kBlack);
    Canvas->SetPenWidth(2);
    Canvas->Rectangle(Left - dx, Top - dy, Left - dx + Width, Top - dy + Height);
    Canvas->SetPenWidth(1);
    Canvas->SetBrushStyle(brush);
    Canvas->SetBrushColor(brushColor);
}

} // namespace formula
