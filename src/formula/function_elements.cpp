/*
 * Lays out named functions, logarithms, derivatives and powers of e. The usual pattern is to
 * measure the parts, take the largest axis as the common one, and lower each part by the
 * difference, so that no part starts above the box. The parent then receives the resulting size
 * and axis. Scripts are shifted by overlaps taken from the font's ink, while primes stay level
 * with the top of what they mark.
 */
#include "formula/function_elements.h"

#include <algorithm>

namespace formula {

bool IsPrimeMark(const std::string& text) { return text == "'" || text == "''" || text == "'''"; }

// Has to run before the operands are measured, because the size set here decides the box of the
// marks. Other marks keep their size.
bool SetPrimesAtSize(TArgument& marks, int size) {
    if (!IsPrimeMark(marks.Text)) return false;
    marks.Size = size;
    return true;
}

void TFunctionActions::Measure(GlobalStruct& s) {
    TArgument& arg = Operand(1);
    arg.Measure(s);
    const TBox name = MeasureLeaf(*Canvas, Text, Size);
    Width = name.W;
    Height = name.H;
    Kind = "FunctionSin";
    Left = 0;
    // f(x) stands close; sin(x) keeps a thin space after the name.
    arg.Left = name.W + (EndsItalic(Text) ? 0 : Size / 6);
    // The deeper axis wins: a name 20 high beside an argument with axis 25 starts at 15; beside
    // one with axis 8 it starts at 0 and the argument at 2.
    const int axis = std::max(arg.Axis, name.H / 2);
    Top = axis - name.H / 2;
    arg.Top = axis - arg.Axis;
    SetParentBox(arg.Left + arg.Width, std::max(arg.Top + arg.Height, Top + name.H), axis);
}

void TFunActions::Measure(GlobalStruct& s) {
    MeasureOperands(s);
    TArgument& name = Operand(1);
    TArgument& arg = Operand(2);
    Kind = "FunctionRandom";
    name.Left = 0;
    arg.Left = name.Width + Size / 6;
    const int axis = std::max(name.Axis, arg.Axis);
    name.Top = axis - name.Axis;
    arg.Top = axis - arg.Axis;
    SetParentBox(arg.Left + arg.Width, std::max(name.Top + name.Height, arg.Top + arg.Height), axis);
}

void TCommonLogarithmActions::Measure(GlobalStruct& s) {
    MeasureOperands(s);
    TArgument& base = Operand(1);
    TArgument& arg = Operand(2);
    const TBox name = MeasureLeaf(*Canvas, Text, Size);
    Width = name.W;
    Height = name.H;
    Kind = "Binary";
    Left = 0;
    Top = arg.Axis - name.H / 2;
    arg.Top = 0;
    // A low argument would put the name above the box: axis 6 and a name 20 high give -4, so the
    // argument moves down 4 and the name starts at 0.
    if (Top < 0) {
        arg.Top = -Top;
        Top = 0;
    }
    base.Left = name.W + 1;
    base.Top = Top + SubscriptTop(*Canvas, Size, base.Size);
    arg.Left = name.W + base.Width + Size / 6 + 1;
    SetParentBox(arg.Left + arg.Width, std::max(base.Top + base.Height, arg.Top + arg.Height), arg.Top + arg.Axis);
}

void TPowFunActions::Measure(GlobalStruct& s) {
    const bool primes = SetPrimesAtSize(Operand(2), Size);
    MeasureOperands(s);
    TArgument& name = Operand(1);
    TArgument& power = Operand(2);
    TArgument* arg = ArgumentCount() > 3 ? &Operand(3) : nullptr;
    Kind = "FunctionRandomPow";
    name.Left = 0;
    power.Left = name.Width;
    const int raise = primes ? 0 : std::max(0, power.Height - SuperscriptOverlap(*Canvas, Size, power.Size));
    // The raise counts towards the axis so that the power cannot start above 0. Name axis 10,
    // raise 8 and argument axis 12 give axis 18: the name at 8, the power at 0, the argument at 6.
    const int axis = std::max(name.Axis + raise, arg ? arg->Axis : 0);
    name.Top = axis - name.Axis;
    power.Top = name.Top - raise;
    int width = name.Width + power.Width;
    int height = std::max(name.Top + name.Height, power.Top + power.Height);
    if (arg) {
        arg->Left = width + Size / 6;
        arg->Top = axis - arg->Axis;
        width = arg->Left + arg->Width;
        height = std::max(height, arg->Top + arg->Height);
    }
    SetParentBox(width, height, axis);
}

void TDifFunActions::Measure(GlobalStruct& s) {
    const bool primes = SetPrimesAtSize(Operand(2), Size);
    MeasureOperands(s);
    TArgument& body = Operand(1);
    TArgument& marks = Operand(2);
    Kind = "DifFun";
    body.Left = 0;
    // Marks other than primes stand half their height above the body.
    body.Top = primes ? 0 : marks.Height / 2;
    marks.Left = body.Width;
    marks.Top = 0;
    SetParentBox(body.Width + marks.Width, std::max(body.Top + body.Height, marks.Height), body.Top + body.Axis);
}

void TExpFunActions::Measure(GlobalStruct& s) {
    MeasureOperands(s);
    TArgument& exponent = Operand(1);
    const TBox e = MeasureText(*Canvas, "e", Size);
    Kind = "ExpFun";
    Width = e.W;
    Height = e.H;
    Left = 0;
    // An exponent 16 high with overlap 6 lowers the "e" by 10; one that is lower than the overlap
    // leaves it at 0.
    Top = std::max(0, exponent.Height - SuperscriptOverlap(*Canvas, Size, exponent.Size));
    exponent.Left = e.W;
    exponent.Top = 0;
    SetParentBox(e.W + exponent.Width, std::max(Top + e.H, exponent.Height), Top + e.H / 2);
}

void TExpFunActions::Draw(GlobalStruct& s, int dx, int dy) {
    // The size is set again because other elements change it on the same canvas. The "e" is
    // measured and drawn as plain text, without the slant rules of a leaf, so the two must change
    // together.
    Canvas->SetFontSize(Size);
    Canvas->TextOut(Left - dx, Top - dy, "e");
    DrawOperands(s, dx, dy);
}

} // namespace formula
