/*
 * Sizes and draws fractions and powers. Measuring works from the inside out: the operands are
 * measured first, then given offsets within the parent's box, and the parent gets its width,
 * height and axis, the height on which neighbours line up. A power first tries the sin^2(x) form
 * and otherwise raises the exponent beside its base. Drawing reads the positions that the earlier
 * steps left, so it has to come after them.
 */
#include "formula/fraction_elements.h"

#include "formula/bracket_elements.h"

#include <algorithm>

namespace formula {

namespace {

// Pixels the bar gains on each side: 2 at size 14 (19 / 7), 4 at size 24 (29 / 7).
int BarOverhang(int size) { return (size + 5) / 7; }

} // namespace

void TDivideActions::Measure(GlobalStruct& s) {
    TArgument& num = Operand(1);
    TArgument& den = Operand(2);
    num.Measure(s);
    den.Measure(s);
    const int gap = LineThickness(Size);
    const int bar = RuleThickness(Size);
    // The bar reaches past the wider part, so a fraction inside a fraction
    // has the shorter bar.
    const int w = std::max(num.Width, den.Width) + 2 * BarOverhang(Size);
    num.Left = (w - num.Width) / 2;
    num.Top = 0;
    Left = 0;
    // At size 14 the gap is 2 and the bar 1: under a numerator 20 high the bar lies at 22 and the
    // denominator starts at 25.
    Top = num.Height + gap;
    Width = w;
    Height = bar;
    den.Left = (w - den.Width) / 2;
    den.Top = Top + bar + gap;
    Kind = "Binary";
    SetParentBox(w, den.Top + den.Height, Top);
}

void TDivideActions::Draw(GlobalStruct& s, int dx, int dy) {
    DrawBar(*Canvas, s, Left - dx, Top - dy, Width, Height);
    DrawOperands(s, dx, dy);
}

void TDivideActions::Highlight(GlobalStruct& s, platform::TColor color) {
    // The copy keeps the caller's formula colour unchanged. A highlight in the background colour
    // means none, so the bar returns to the formula colour.
    GlobalStruct bar = s;
    bar.FormulaColor = color == s.BackColor ? s.FormulaColor : color;
    DrawBar(*Canvas, bar, Left, Top, Width, Height);
}

void TPowActions::Measure(GlobalStruct& s) {
    if (MeasureAsFunctionPower(s)) return;
    TArgument& base = Operand(1);
    TArgument& exponent = Operand(2);
    base.Measure(s);
    exponent.Measure(s);
    Kind = "Binary";
    exponent.Left = base.Width;
    base.Left = 0;
    const int v = SuperscriptOverlap(*Canvas, Size, exponent.Size);
    TArgument& parent = Parent();
    if (base.Kind == "GlobalSmallSkobki" || base.Kind == "GlobalSmallAbs") {
        const int hb = MeasureText(*Canvas, "(", base.Size + 2).H;
        // With hb 20, an exponent 14 high and v 6, both reach 28. A base 40 high with its axis at
        // 20 has room, and the exponent goes to 2; a base 24 high moves down by 4.
        if (hb + exponent.Height - v < base.Height) {
            base.Top = 0;
            exponent.Top = base.Axis + v - hb / 2 - exponent.Height;
            parent.Height = base.Height;
            parent.Axis = base.Axis;
        } else {
            base.Top = hb + exponent.Height - v - base.Height;
            exponent.Top = 0;
            parent.Height = base.Top + base.Height;
            parent.Axis = base.Axis + base.Top;
        }
        parent.Width = base.Width + exponent.Width;
        return;
    }
    if (exponent.Height <= 0) {
        parent.Width = base.Width;
        parent.Height = base.Height;
        parent.Axis = base.Axis;
        return;
    }
    // An exponent whose box hangs below its axis (a logarithm's base) sits
    // by the part above that hang, as a plain exponent of that height would.
    base.Top = std::min(exponent.Height, 2 * exponent.Axis + 1) - v;
    exponent.Top = 0;
    // An exponent lower than the overlap would push the base above the box: height 5, axis 2 and v
    // 8 give -3, so the exponent moves down 3 instead.
    if (base.Top < 0) {
        exponent.Top = -base.Top;
        base.Top = 0;
    }
    parent.Width = base.Width + exponent.Width;
    parent.Height = std::max(base.Top + base.Height, exponent.Top + exponent.Height);
    parent.Axis = base.Axis + base.Top;
}

bool TPowActions::MeasureAsFunctionPower(GlobalStruct& s) {
    TArgument& base = Operand(1);
    TArgument& exponent = Operand(2);
    auto* brackets = dynamic_cast<TSkobki*>(base.Element);
    if (!brackets || (brackets->Kind != "BigSkobki" && brackets->Kind != "SmallSkobki")) return false;
    TArgument& inner = *brackets->ArgumentAt(1);
    TCommonActions* function = inner.Element;
    // The tests all come before the first Measure, so after a false return the caller still
    // measures both operands itself.
    if (!function || function->Kind != "FunctionSin" || exponent.Width != 0 || exponent.Occupied()) return false;
    Operand(1).Measure(s);
    exponent.Measure(s);
    Kind = "Binary";
    brackets->Kind = " ";
    // Both brackets give up their width and the exponent takes its own: 60 - 2 * 6 + 8 = 56.
    base.Width = base.Width - 2 * brackets->Width + exponent.Width;
    inner.Left = 0;
    inner.Top = 0;
    inner.Width += exponent.Width;
    function->ArgumentAt(1)->Left += exponent.Width;
    exponent.Left = function->Width;
    exponent.Top = function->Top;
    base.Left = 0;
    base.Top = std::max(0, exponent.Height - SuperscriptOverlap(*Canvas, Size, exponent.Size));
    SetParentBox(base.Width, base.Top + base.Height, base.Axis + base.Top);
    return true;
}

} // namespace formula
