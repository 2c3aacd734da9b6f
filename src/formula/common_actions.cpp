/*
 * Holds the shared behaviour of formula elements and two concrete kinds: a formula that is a
 * single leaf, and an infix operator between two operands. Measuring works from the inside out: an
 * element sets its operands' positions relative to argument 0 and writes the box of the whole into
 * argument 0, where an enclosing element reads it like that of a leaf. Placing works from the
 * outside in, adding argument 0's absolute position to what stands inside it. So an element is
 * measured after the elements in its operands and placed before them.
 */
#include "formula/common_actions.h"

#include "formula/my_error.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace formula {

namespace {

const std::string kEmptySet = platform::Cp("щ");
const std::string kPi = platform::Cp("ь");
const std::string kInfinity = platform::Cp("ж");

// The symbol a whole-formula text stands for, or 0 for plain text.
unsigned char SymbolOf(const std::string& text) {
    if (text == kEmptySet) return gEmptySet;
    if (text == kPi) return gPi;
    if (text == kInfinity) return gInfinity;
    return 0;
}

} // namespace

TCommonActions::TCommonActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas,
                               int size)
    : TCommonObject(std::move(text), canvas, size), Arguments(std::move(arguments)) {
    // Claims argument 0: once Element is set, TArgument::Measure and Draw pass it over, and its
    // box has to come from this element.
    if (!Arguments.empty() && Arguments[0]) Arguments[0]->Element = this;
}

// An empty list gives null instead of the error, so Parent() and Operand(), which dereference the
// result, need an element with arguments.
TArgument* TCommonActions::ArgumentAt(int i) const {
    if (Arguments.empty()) return nullptr;
    if (i < 0 || i >= ArgumentCount()) throw MyError(platform::Cp("Вылез за края списка"));
    return Arguments[static_cast<std::size_t>(i)];
}

// Adds to the relative positions, so it may run just once after each Measure; a second run would
// shift everything twice. With argument 0 at 100, an operand measured at 30 ends at 130, and an
// element inside that operand then builds on 130.
void TCommonActions::PlaceOperands(int n) {
    const TArgument& parent = Parent();
    Left += parent.Left;
    Top += parent.Top;
    for (int i = 1; i <= n; ++i) {
        Operand(i).Left += parent.Left;
        Operand(i).Top += parent.Top;
    }
}

void TCommonActions::MeasureOperands(GlobalStruct& s) {
    // Starts at 1 because argument 0 is the result of measuring, not an input to it.
    for (int i = 1; i < ArgumentCount(); ++i) Operand(i).Measure(s);
}

void TCommonActions::DrawOperands(GlobalStruct& s, int dx, int dy) {
    // An operand occupied by another element draws nothing here; that element draws itself.
    for (int i = 1; i < ArgumentCount(); ++i) Operand(i).Draw(s, dx, dy);
}

void TCommonActions::DrawTextAndOperands(GlobalStruct& s, int dx, int dy) {
    DrawLeaf(*Canvas, Left - dx, Top - dy, Text, Size);
    DrawOperands(s, dx, dy);
}

// Assigns where PlaceOperands adds, so repeating it changes nothing.
void TCommonActions::PlaceAtParent() {
    Left = Parent().Left;
    Top = Parent().Top;
}

void TCommonActions::SetParentBox(int width, int height, int axis) {
    TArgument& parent = Parent();
    parent.Width = width;
    parent.Height = height;
    parent.Axis = axis;
}

TTextAsFormula::TTextAsFormula(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas,
                               int size)
    : TCommonActions(std::move(text), std::move(arguments), canvas, size) {}

void TTextAsFormula::Measure(GlobalStruct&) {
    if (Text.empty()) return;
    Kind = "TextAsFormula";
    TArgument& arg = Parent();
    // Both copies of the text become a blank, so that Draw and readers of the argument agree with
    // what is measured below.
    if (Text == "_") Text = arg.Text = " ";
    const unsigned char symbol = SymbolOf(Text);
    const TBox box = symbol ? MeasureGlyphInText(*Canvas, symbol, arg.Size) : MeasureLeaf(*Canvas, Text, arg.Size);
    arg.Width = box.W;
    arg.Height = box.H;
    arg.Axis = box.H / 2;
    arg.Kind = "Argument";
    // TArgument::Highlight selects this face again before it redraws.
    arg.FontName = Canvas->FontName();
    Width = box.W;
    Height = box.H;
}

void TTextAsFormula::Draw(GlobalStruct&, int dx, int dy) {
    if (Text.empty()) return;
    const TArgument& arg = Parent();
    // Makes the same choice between glyph and text as Measure, so the drawing fits the measured
    // box.
    if (const unsigned char symbol = SymbolOf(Text)) {
        DrawGlyphInText(*Canvas, arg.Left - dx, arg.Top - dy, symbol, arg.Size);
        return;
    }
    DrawLeaf(*Canvas, arg.Left - dx, arg.Top - dy, Text, arg.Size);
}

void TTextAsFormula::Highlight(GlobalStruct& s, platform::TColor color) {
    // Measure sets this kind once it has sized a non-empty text; without it there is no box to
    // redraw.
    if (Parent().Kind != "Argument") return;
    UseHighlightBrush(*Canvas, color);
    Draw(s, 0, 0);
}

TBinaryLayout::TBinaryLayout(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas,
                             int size, bool unaryVariant)
    : TCommonActions(std::move(text), std::move(arguments), canvas, size), UnaryVariant(unaryVariant) {}

void TBinaryLayout::Measure(GlobalStruct& s) {
    // Set before the gaps are asked for, as Gap() depends on it. With a formula size of 24, an
    // operator at 24 gets (24 - 6) / 2 = 9 on each side, one at 18 only 18 / 6 = 3.
    InScript = Size < s.FormulaSize;
    TArgument& left = Operand(1);
    TArgument& right = Operand(2);
    left.Measure(s);
    right.Measure(s);
    // Measuring the operands can leave another font size on the canvas.
    Canvas->SetFontSize(Size);
    const TBox op = OperatorBox();
    Width = op.W;
    Height = op.H;
    Kind = "Binary";
    // A missing left operand is a blank. TArgument::Measure turns "_" into that blank, so this
    // test has to follow the measuring of the operands.
    const bool unary = UnaryVariant && left.Text == " ";
    const int before = unary ? 0 : GapBefore(left, right);
    const int after = unary ? UnaryGap() : GapAfter(left, right);
    left.Left = 0;
    Left = left.Width + before;
    right.Left = Left + op.W + after;
    TArgument& parent = Parent();
    parent.Width = left.Width + op.W + right.Width + before + after;
    // The operand with the larger axis touches the top, the other one and the operator move down
    // to meet its axis. With axes 8 and 20 and an operator 16 high, the left operand starts at 12,
    // the right at 0 and the operator at 20 - 8 = 12.
    if (left.Axis < right.Axis) {
        Top = right.Axis - op.H / 2;
        left.Top = right.Axis - left.Axis;
        right.Top = 0;
    } else {
        Top = left.Axis - op.H / 2;
        right.Top = left.Axis - right.Axis;
        left.Top = 0;
    }
    parent.Height = std::max(left.Top + left.Height, right.Top + right.Height);
    // Halves op.H just as above, so the larger operand axis comes back exactly, even when op.H is
    // odd.
    parent.Axis = Top + op.H / 2;
}

void TBinaryLayout::Draw(GlobalStruct& s, int dx, int dy) {
    DrawOperator(s, Left - dx, Top - dy);
    DrawOperands(s, dx, dy);
}

TBinaryActions::TBinaryActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas,
                               int size)
    : TBinaryLayout(std::move(text), std::move(arguments), canvas, size, true) {}

TBox TBinaryActions::OperatorBox() { return MeasureText(*Canvas, Text, Size); }

namespace {

// Direct comparison also holds for negative char values, for which std::isdigit is undefined.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsSeparator(const std::string& text) { return text == "," || text == ";"; }

// A comma between digits is the decimal comma of 0,25, unless it separates
// the ends in brackets.
bool IsDecimalComma(const std::string& op, const TArgument& parent, const TArgument& left, const TArgument& right) {
    // In 0,25 the neighbours are 0 and 2, so the comma is decimal; in x,2 it is a separator. The
    // empty tests come first because back() and front() need a character.
    return op == "," && !parent.HoldsEnds && !left.Text.empty() && IsDigit(left.Text.back()) && !right.Text.empty() &&
           IsDigit(right.Text.front());
}

} // namespace

// A separator follows its left operand closely, as in text; a decimal comma
// takes no gaps at all.
int TBinaryActions::GapBefore(const TArgument& left, const TArgument& right) const {
    return IsSeparator(Text) ? 0 : TBinaryLayout::GapBefore(left, right);
}

int TBinaryActions::GapAfter(const TArgument& left, const TArgument& right) const {
    // GapBefore already gives 0 for a comma, so this closes the second side.
    if (IsDecimalComma(Text, Parent(), left, right)) return 0;
    return TBinaryLayout::GapAfter(left, right);
}

// A plus stands close to its operand; a relation that opens a line (= 5)
// keeps its gap.
int TBinaryActions::UnaryGap() const { return Text == "+" ? TBinaryLayout::UnaryGap() : Gap(); }

void TBinaryActions::DrawOperator(GlobalStruct&, int x, int y) {
    Canvas->SetFontSize(Size);
    Canvas->TextOut(x, y + 1, Text);
}

void TBinaryActions::Highlight(GlobalStruct&, platform::TColor color) {
    UseHighlightBrush(*Canvas, color);
    Canvas->SetFontName(kFormulaFace);
    Canvas->SetFontSize(Size);
    Canvas->TextOut(Left, Top, Text);
}

} // namespace formula
