/*
 * Measures and draws the infix elements of a formula. TBinaryLayout lays out the operands; the
 * classes here supply the operator through OperatorBox, which gives the room it takes, and
 * DrawOperator, which paints it there. The relations and signs drawn as glyphs share one
 * implementation and differ in the glyph rule they pass up, while minus, multiplication and
 * parallel have their own. The canvas is shared state: code that switches to the symbol face or
 * widens the pen sets the formula face or a width of 1 again before it returns.
 */
#include "formula/binary_elements.h"

#include "formula/bracket_elements.h"
#include "formula/fraction_elements.h"
#include "formula/function_elements.h"
#include "formula/limit_elements.h"
#include "platform/text.h"

#include <algorithm>

namespace formula {

namespace {

using TArgs = std::vector<TArgument*>;

// Compares the first byte only, so it relies on platform::Cp giving one byte per letter. Empty
// text counts as not greater.
bool IsGreaterSign(const std::string& text) {
    static const std::string greater = platform::Cp("тТбБ");
    return !text.empty() && greater.find(text[0]) != std::string::npos;
}

} // namespace

// The base is built before Rule, so the unary flag is read from the parameter and not from the
// member.
TSymbolBinaryActions::TSymbolBinaryActions(std::string text, TArgs arguments, platform::TCanvas* canvas, int size,
                                           TGlyphRule rule)
    : TBinaryLayout(std::move(text), std::move(arguments), canvas, size, rule.Unary), Rule(rule) {}

TBox TSymbolBinaryActions::OperatorBox() {
    // The box comes from Rule.Measured, not Rule.Drawn, so two signs that must take equal room can
    // name the same measured glyph.
    if (!Rule.FromTextFace) return MeasureGlyph(*Canvas, Rule.Measured, Size);
    Canvas->SetFontName(kTextSymbolFace);
    const TBox box = MeasureText(*Canvas, GlyphText(Rule.Measured), Size);
    // The formula face must be back before returning, or later text would be measured and drawn in
    // the symbol face.
    Canvas->SetFontName(kFormulaFace);
    return box;
}

// Relations and signs stand on the operands' baseline, as "=" does.
void TSymbolBinaryActions::DrawOperator(GlobalStruct&, int x, int y) {
    if (!Rule.FromTextFace) {
        DrawGlyph(*Canvas, x, y - GlyphRaise(*Canvas, Size, Size), Rule.Drawn, Size);
        return;
    }
    Canvas->SetFontName(kTextSymbolFace);
    Canvas->SetFontSize(Size);
    Canvas->TextOut(x, y + 1, GlyphText(Rule.Drawn));
    Canvas->SetFontName(kFormulaFace);
}

// The text is copied to the base, not moved: IsGreaterSign reads it in the same argument list,
// whose evaluation order is not fixed, and a move could empty it first. Both signs are measured as
// gLessEqual, so swapping one for the other does not shift the formula.
TBigSmallActions::TBigSmallActions(std::string text, TArgs arguments, platform::TCanvas* canvas, int size)
    : TSymbolBinaryActions(text, std::move(arguments), canvas, size,
                           {gLessEqual, IsGreaterSign(text) ? gGreaterEqual : gLessEqual, false}) {}

TNeRavnoActions::TNeRavnoActions(std::string text, TArgs arguments, platform::TCanvas* canvas, int size)
    : TSymbolBinaryActions(std::move(text), std::move(arguments), canvas, size, {gNotEqual, gNotEqual, false}) {}

TPlusMinusActions::TPlusMinusActions(std::string text, TArgs arguments, platform::TCanvas* canvas, int size)
    : TSymbolBinaryActions(std::move(text), std::move(arguments), canvas, size,
                           {gPlusMinus, gPlusMinus, true}) {}

// The last false selects MeasureGlyph and DrawGlyph instead of text in the symbol face.
TPrinadlejitActions::TPrinadlejitActions(std::string text, TArgs arguments, platform::TCanvas* canvas, int size)
    : TSymbolBinaryActions(std::move(text), std::move(arguments), canvas, size,
                           {gElementOf, gElementOf, false, false}) {}

TPerpendicularnoActions::TPerpendicularnoActions(std::string text, TArgs arguments, platform::TCanvas* canvas,
                                                 int size)
    : TSymbolBinaryActions(std::move(text), std::move(arguments), canvas, size,
                           {gPerpendicular, gPerpendicular, false, false}) {}

TDifActions::TDifActions(std::string text, TArgs arguments, platform::TCanvas* canvas, int size)
    : TSymbolBinaryActions(std::move(text), std::move(arguments), canvas, size, {gPartial, gPartial, false, false}) {}

void TDifActions::Measure(GlobalStruct& settings) {
    TSymbolBinaryActions::Measure(settings);
    // Set after the base has measured, so that this is the value that stays.
    Kind = "Dif";
}

// The "d" (or ∂) stands on the operands' baseline: its text box is centred
// on the axis as theirs are.
void TDifActions::DrawOperator(GlobalStruct&, int x, int y) {
    // Operands count from 1, so four arguments mean three pieces. OperatorBox is not overridden
    // and measures gPartial in both cases, so the "d" below is drawn in the room of the partial
    // sign.
    if (ArgumentCount() >= 4) {
        DrawGlyph(*Canvas, x, y - GlyphRaise(*Canvas, Size, Size), gPartial, Size);
        return;
    }
    const TBox d = MeasureText(*Canvas, "d", Size);
    // Centres the letter in the operator's height: with Height 20 and d.H 16 it starts at y + 2.
    Canvas->TextOut(x, y + Height / 2 - d.H / 2, "d");
}

TMinusActions::TMinusActions(std::string text, TArgs arguments, platform::TCanvas* canvas, int size)
    : TBinaryLayout(std::move(text), std::move(arguments), canvas, size, true) {}

// Measured as "+", because DrawOperator takes the ends of the stroke from the ink of that sign;
// another text here would put the stroke out of step with its box.
TBox TMinusActions::OperatorBox() { return MeasureText(*Canvas, "+", Size); }

void TMinusActions::DrawOperator(GlobalStruct& s, int x0, int y) {
    if (Size <= 0) return;
    const int t = RuleThickness(Size);
    // The size must be set before InkBounds, which measures with the font as it stands.
    Canvas->SetFontSize(Size);
    const platform::TRect plus = Canvas->InkBounds("+");
    // The middle of the ink of "+", less half the stroke: Top 4, Bottom 14 and t 2 give y + 8.
    const int bar = y + (plus.Top + plus.Bottom) / 2 - t / 2;
    Canvas->SetPenColor(s.FormulaColor);
    Canvas->SetPenWidth(t);
    Canvas->Line(x0 + plus.Left, bar, x0 + plus.Right, bar);
    Canvas->SetPenWidth(1);
}

// Operand 2 is the right one. Before a fraction the gap is a fifth of the size but at least 2:
// Size 20 gives 4, Size 8 gives 2.
int TMinusActions::UnaryGap() const {
    const bool fraction = dynamic_cast<const TDivideActions*>(Operand(2).Element) != nullptr;
    return fraction ? std::max(2, Size / 5) : TBinaryLayout::UnaryGap();
}

TMultiplyActions::TMultiplyActions(std::string text, TArgs arguments, platform::TCanvas* canvas, int size)
    : TBinaryLayout(std::move(text), std::move(arguments), canvas, size, false) {}

namespace {

using TFactorStart = TMultiplyActions::TFactorStart;

// Walks down the leftmost operands until an element or a plain text settles the answer. For 2*(-3)
// the factor is a TSkobki, its content is a minus without left operand, and the result is Number,
// so the dot stays.
TFactorStart FactorStart(const TArgument& factor) {
    const TArgument* piece = &factor;
    while (piece->Occupied()) {
        const TCommonActions* element = piece->Element;
        const auto* minus = dynamic_cast<const TMinusActions*>(element);
        // A missing left operand is the text " ". A minus with a left operand is not negative
        // here; the walk goes on into that operand.
        const bool negative = minus && minus->ArgumentAt(1)->Text == " ";
        if (negative || dynamic_cast<const TDivideActions*>(element) || dynamic_cast<const TExpFunActions*>(element))
            return TFactorStart::Number;
        // This test must precede the one for TBinaryLayout: TDifActions derives from it and would
        // otherwise be judged by its left piece.
        if (dynamic_cast<const TFunctionActions*>(element) || dynamic_cast<const TCommonLogarithmActions*>(element) ||
            dynamic_cast<const TPowFunActions*>(element) ||
            dynamic_cast<const TDifActions*>(element) || dynamic_cast<const TLimActions*>(element))
            return TFactorStart::Name;
        // Brackets open with what they hold: 2·(−3) keeps its dot, 3(x + 1) not.
        const bool leftmostFirst = dynamic_cast<const TBinaryLayout*>(element) ||
                                   dynamic_cast<const TPowActions*>(element) || dynamic_cast<const TSkobki*>(element);
        // An element that does not open with its first operand, such as TGlyphBracketsActions,
        // counts as Letter and gets no dot. The count guards the access to argument 1.
        if (!leftmostFirst || element->ArgumentCount() < 2) return TFactorStart::Letter;
        piece = element->ArgumentAt(1);
    }
    // Empty text becomes a space and so Letter. A leading comma counts as a digit: "2x" and ",5"
    // give Number, "x2" gives Letter.
    const char first = piece->Text.empty() ? ' ' : piece->Text.front();
    return (first >= '0' && first <= '9') || first == ',' ? TFactorStart::Number : TFactorStart::Letter;
}

} // namespace

// A book writes 2x, 4ac and 3(x + 1) without the dot, and sin x after a
// factor with a thin space; the dot stays between numbers and before a
// fraction, a negative factor or a power of e.
TFactorStart TMultiplyActions::Start() const {
    if (!Start_) Start_ = FactorStart(Operand(2));
    return *Start_;
}

// Measuring, drawing and highlighting all ask here, so room is reserved exactly when a dot is
// painted.
bool TMultiplyActions::DotShown() const { return Start() == TFactorStart::Number; }

TBox TMultiplyActions::OperatorBox() {
    static const std::string yu = platform::Cp("ю");
    const TBox letter = MeasureText(*Canvas, yu, Size);
    // Dividing first keeps the width even, so that half of it is a whole number of pixels: a
    // letter 17 wide gives 10.
    if (DotShown()) return {2 * (letter.W / 3), letter.H};
    // Without a dot the box keeps the letter's height, and its width is the thin space before a
    // name (3 at Size 20) or nothing.
    return {Start() == TFactorStart::Name ? Size / 6 : 0, letter.H};
}

void TMultiplyActions::DrawOperator(GlobalStruct& s, int x, int y) {
    if (!DotShown()) return;
    Canvas->SetPenColor(s.FormulaColor);
    // As heavy as the strokes of the digits beside it, at every size.
    Canvas->SetPenWidth(std::max(2, (Size + 6) / 10));
    // A line of no length: the pen width alone makes the dot, 2 pixels at Size 20 and 4 at Size
    // 34.
    Canvas->Line(x + Width / 2, y + Height / 2, x + Width / 2, y + Height / 2);
    Canvas->SetPenWidth(1);
}

void TMultiplyActions::Highlight(GlobalStruct&, platform::TColor color) {
    // Without a dot the box can have width 0, and the rectangle below would run from Left + 1 back
    // to Left - 1.
    if (!DotShown()) return;
    UseHighlightBrush(*Canvas, color);
    Canvas->FillRect(Left + 1, Top + 1, Left + Width - 1, Top + Height - 1);
}

TParalelnoActions::TParalelnoActions(std::string text, TArgs arguments, platform::TCanvas* canvas, int size)
    : TBinaryLayout(std::move(text), std::move(arguments), canvas, size, false) {}

// The text measured must stay the one DrawOperator writes, or the bars leave their box.
TBox TParalelnoActions::OperatorBox() { return MeasureText(*Canvas, "||", Size); }

void TParalelnoActions::DrawOperator(GlobalStruct&, int x, int y) {
    Canvas->SetFontSize(Size);
    Canvas->TextOut(x, y, "||");
}

} // namespace formula
