/*
 * Places a base and its indices inside one parent box. Each Measure sizes the operands first,
 * since the offsets come from their widths and heights, then reports the box and the base's axis
 * through SetParentBox. The two-index layout serves both sides and asks IndicesOnLeft which one
 * applies.
 */
#include "formula/index_elements.h"

#include "formula/function_elements.h"

#include <algorithm>

namespace formula {

void TLowActions::Measure(GlobalStruct& s) {
    MeasureOperands(s);
    TArgument& base = Operand(1);
    TArgument& index = Operand(2);
    Kind = "Binary";
    base.Left = base.Top = 0;
    index.Left = base.Width;
    // Below the baseline of the base's last line of text.
    const int textTop = std::max(0, base.Height - MeasureText(*Canvas, "1", Size).H);
    index.Top = textTop + SubscriptTop(*Canvas, Size, index.Size);
    SetParentBox(base.Width + index.Width, std::max(base.Height, index.Top + index.Height), base.Axis);
}

void TDownIndexActions::Measure(GlobalStruct& s) {
    MeasureOperands(s);
    TArgument& base = Operand(1);
    TArgument& index = Operand(2);
    Kind = "Binary";
    base.Left = base.Top = 0;
    index.Left = base.Width;
    index.Top = base.Height - index.Height;
    // An index taller than the base pushes the base down: heights 26 and 20 give -6, so the base
    // moves to 6 and the index to 0.
    if (index.Top < 0) {
        base.Top = -index.Top;
        index.Top = 0;
    }
    SetParentBox(base.Width + index.Width, std::max(base.Top + base.Height, index.Top + index.Height),
                 base.Top + base.Axis);
}

void TIndexActions::Measure(GlobalStruct& s) {
    const bool primes = SetPrimesAtSize(Operand(1), Size);
    MeasureOperands(s);
    TArgument& upper = Operand(1);
    TArgument& lower = Operand(2);
    TArgument& base = Operand(3);
    Kind = IndicesOnLeft() ? "Index2" : "Index";
    const int column = std::max(upper.Width, lower.Width);
    base.Top = primes ? 0 : upper.Height / 2;
    upper.Top = 0;
    // Without primes the lower index ends level with the base: upper 10, base 20 and lower 12 give
    // tops 5 and 13, both ending at 25.
    lower.Top = std::max(0, upper.Height / 2 + base.Height - lower.Height);
    if (IndicesOnLeft()) {
        upper.Left = column - upper.Width;
        lower.Left = column - lower.Width;
        base.Left = column;
    } else {
        base.Left = 0;
        upper.Left = lower.Left = base.Width;
    }
    SetParentBox(base.Width + column, std::max({base.Top + base.Height, lower.Top + lower.Height, upper.Height}),
                 base.Top + base.Axis);
}

} // namespace formula
