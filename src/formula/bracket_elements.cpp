/*
 * Lays out and draws content between two bars or brackets, small or tall. Measure sizes the
 * content first and fixes the marks' positions relative to the parent argument; Place then shifts
 * the second mark by the parent's position, and Draw subtracts dx and dy. Left2 and Top2 carry the
 * second mark through all three, so the calls must come in that order, with one Place per Measure.
 */
#include "formula/bracket_elements.h"

#include <algorithm>

namespace formula {

void TAbsActions::Measure(GlobalStruct& s) {
    TArgument& content = Operand(1);
    content.Measure(s);
    BarThickness = LineThickness(Size);
    const TBox paren = MeasureText(*Canvas, "(", Size);
    TArgument& parent = Parent();
    if (NeedsTallBrackets("(" + content.Text + ")")) {
        Height = CentreOnAxis(content);
        Top = 1;
        parent.Height = Height + 2;
        Kind = "BigAbs";
    } else {
        Height = paren.H;
        // Centres the bars on the content's axis, one pixel lower because content.Top is 1: axis
        // 10 and height 16 give Top 3.
        Top = content.Axis - paren.H / 2 + 1;
        content.Top = 1;
        parent.Height = content.Height + 2;
        parent.Kind = "GlobalSmallAbs";
        Kind = "SmallAbs";
    }
    // Each bar gets the room of a parenthesis. With paren.W 5 and content 20 wide, Width is 30,
    // the bars stand at 3 and 32, the content starts at 8 and the parent is 36 wide.
    Width = content.Width + 2 * paren.W;
    content.Left = paren.W + 3;
    Left = 3;
    Left2 = 3 + Width - 1;
    Top2 = Top;
    parent.Width = Width + 6;
    parent.Axis = content.Axis + content.Top;
}

void TAbsActions::Place(GlobalStruct&, TMyTree&) {
    const TArgument& parent = Parent();
    Left2 += parent.Left;
    Top2 += parent.Top;
    PlaceOperands(1);
}

void TAbsActions::Draw(GlobalStruct& s, int dx, int dy) {
    DrawVerticalBar(*Canvas, s, Left - dx, Top - dy, Height, BarThickness);
    DrawVerticalBar(*Canvas, s, Left2 - dx, Top2 - dy, Height, BarThickness);
    DrawOperands(s, dx, dy);
}

TGlyphBracketsActions::TGlyphBracketsActions(std::string text, std::vector<TArgument*> arguments,
                                             platform::TCanvas* canvas, int size)
    : TCommonActions(std::move(text), std::move(arguments), canvas, size) {
    // An element built with the parent alone has no operand 1 to mark.
    if (ArgumentCount() > 1) Operand(1).HoldsEnds = true;
}

void TGlyphBracketsActions::Measure(GlobalStruct& s) {
    Operand(1).Measure(s);
    Kind = "Skobki" + Text;
    // The small layout runs first and its result tells whether the tall one must follow.
    Tall = LayOutSmallBrackets(*this, Parent(), Operand(1), Open(), Size);
    if (!Tall) return;
    Parent().Kind = "GlobalSkobki" + Text;
    LayOutTallBrackets(*this, Parent(), Operand(1));
}

void TGlyphBracketsActions::Place(GlobalStruct&, TMyTree&) {
    const TArgument& parent = Parent();
    Left2 += parent.Left;
    Top2 += parent.Top;
    PlaceOperands(1);
}

void TGlyphBracketsActions::Draw(GlobalStruct& s, int dx, int dy) {
    if (Tall) {
        DrawTall(s, Text[0], Left - dx, Top - dy, false);
        DrawTall(s, Text[1], Left2 - dx, Top2 - dy, true);
        DrawOperands(s, dx, dy);
        return;
    }
    const int raise = s.ScreenDpi == 96 ? 1 : 2;
    Canvas->SetFontSize(Size);
    Canvas->TextOut(Left - dx, Top - dy - raise, Open());
    Canvas->TextOut(Left2 - dx, Top2 - dy - raise, Close());
    DrawOperands(s, dx, dy);
}

// A tall square bracket is a stem on the near side with a serif at each end.
void TGlyphBracketsActions::DrawTall(GlobalStruct& s, char bracket, int x, int y, bool closing) {
    if (bracket == '(' || bracket == ')') {
        DrawTallBracket(*Canvas, s, x, y, Width, Height + 2, Size, closing);
        return;
    }
    const int t = std::max(LineThickness(Size), 1);
    // With x = 0, Width 8 and t = 2 the opening stem covers 1 to 3 and the closing one 5 to 7,
    // while the serifs of both run from 1 to 7.
    const int stem = closing ? x + Width - 1 - t : x + 1;
    // The brush belongs to the shared canvas, so its style and colour are put back at the end.
    const platform::TBrushStyle brushStyle = Canvas->BrushStyle();
    const platform::TColor brushColor = Canvas->BrushColor();
    Canvas->SetBrushStyle(platform::TBrushStyle::Solid);
    Canvas->SetBrushColor(s.FormulaColor);
    Canvas->FillRect(stem, y, stem + t, y + Height + 2);
    const int from = closing ? x + 1 : stem, to = closing ? stem + t : x + Width - 1;
    Canvas->FillRect(from, y, to, y + std::max(1, t - 1));
    Canvas->FillRect(from, y + Height + 2 - std::max(1, t - 1), to, y + Height + 2);
    Canvas->SetBrushStyle(brushStyle);
    Canvas->SetBrushColor(brushColor);
}

} // namespace formula
