#include "formula/root_elements.h"

#include <algorithm>

namespace formula {

void TSqrtActions::MeasureSign(GlobalStruct& s) {
    TArgument& radicand = Operand(1);
    radicand.Measure(s);
    PenWidth = Size < 25 ? 1 : 2;
    const int p = PenWidth;
    const int letter = MeasureText(*Canvas, "H", Size).H;
    int w = letter;
    if (w >= radicand.Width) w = static_cast<int>(0.7 * w);
    // A radical over a taller radicand grows wider with it, as a book's does.
    w = std::max(w, letter / 2 + (radicand.Height - letter) / 3);
    SignWidth = w;
    Height = radicand.Height + p;
    Width = w + radicand.Width + p;
    radicand.Left = w;
    radicand.Top = 4 * p;
    Left = 0;
    Top = 2 * p;
    SetParentBox(Width + p, radicand.Height + 4 * p, radicand.Axis + 4 * p);
}

void TSqrtActions::Measure(GlobalStruct& s) {
    MeasureSign(s);
    Kind = "Sqrt";
}

void TSqrtActions::DrawSign(const GlobalStruct& s, int x0, int y0, int firstSegmentEnd) {
    const int p = PenWidth, w = SignWidth, H = Height, W = Width;
    Canvas->SetPenColor(s.FormulaColor);
    Canvas->SetPenWidth(p);
    // The hook rises a little to the top of the down stroke, as a book's does.
    const int hookY = y0 + H / HookDivisor;
    Canvas->Line(x0, hookY + std::max(1, H / 12), firstSegmentEnd, hookY);
    Canvas->Line(firstSegmentEnd, hookY, x0 + w / 2, y0 + H - 1);
    Canvas->Line(x0 + w / 2, y0 + H - 1, x0 + w - 2 * p, y0 + p - 1);
    Canvas->Line(x0 + w - 2 * p, y0 + p - 1, x0 + W - p, y0 + p - 1);
    Canvas->SetPenWidth(1);
}

void TSqrtActions::Draw(GlobalStruct& s, int dx, int dy) {
    const int x0 = Left - dx, y0 = Top - dy;
    DrawSign(s, x0, y0, x0 + SignWidth / 4);
    DrawOperands(s, dx, dy);
}

void TSqrtActions::Highlight(GlobalStruct& s, platform::TColor) { DrawSign(s, Left, Top, Left + 5); }

TSqrtPowActions::TSqrtPowActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas,
                                 int size)
    : TSqrtActions(std::move(text), std::move(arguments), canvas, size) {
    HookDivisor = 2;
}

void TSqrtPowActions::Measure(GlobalStruct& s) {
    TArgument& index = Operand(2);
    index.Measure(s);
    MeasureSign(s);
    Kind = "PowSqrt";
    index.Left = 0;
    // An index wider than the notch moves the sign right rather than over it.
    const int overhang = index.Width - SignWidth / 2;
    if (overhang > 0) {
        Left += overhang;
        Operand(1).Left += overhang;
        Parent().Width += overhang;
    }
    index.Top = 2 * PenWidth + Height / 2 - index.Height;
    if (index.Top < 0) {
        // A tall index pushes the sign down rather than out of the box.
        const int shift = -index.Top;
        index.Top = 0;
        Top += shift;
        Operand(1).Top += shift;
        Parent().Height += shift;
        Parent().Axis += shift;
    }
}

} // namespace formula
