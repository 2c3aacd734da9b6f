#include "formula/bracket_elements.h"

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
        Top = content.Axis - paren.H / 2 + 1;
        content.Top = 1;
        parent.Height = content.Height + 2;
        parent.Kind = "GlobalSmallAbs";
        Kind = "SmallAbs";
    }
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
    : TCommonActions(std::move(text), std::move(arguments), canvas, size) {}

void TGlyphBracketsActions::Measure(GlobalStruct& s) {
    Operand(1).Measure(s);
    Kind = "Skobki" + Text;
    if (LayOutSmallBrackets(*this, Parent(), Operand(1), Open(), Size)) Parent().Kind = "GlobalSkobki" + Text;
}

void TGlyphBracketsActions::Place(GlobalStruct&, TMyTree&) {
    const TArgument& parent = Parent();
    Left2 += parent.Left;
    Top2 += parent.Top;
    PlaceOperands(1);
}

void TGlyphBracketsActions::Draw(GlobalStruct& s, int dx, int dy) {
    const int raise = s.ScreenDpi == 96 ? 1 : 2;
    Canvas->SetFontSize(Size);
    Canvas->TextOut(Left - dx, Top - dy - raise, Open());
    Canvas->TextOut(Left2 - dx, Top2 - dy - raise, Close());
    DrawOperands(s, dx, dy);
}

} // namespace formula
