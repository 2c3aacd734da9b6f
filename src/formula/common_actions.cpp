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
    if (!Arguments.empty() && Arguments[0]) Arguments[0]->Element = this;
}

TArgument* TCommonActions::ArgumentAt(int i) const {
    if (Arguments.empty()) return nullptr;
    if (i < 0 || i >= ArgumentCount()) throw MyError(platform::Cp("Вылез за края списка"));
    return Arguments[static_cast<std::size_t>(i)];
}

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
    for (int i = 1; i < ArgumentCount(); ++i) Operand(i).Measure(s);
}

void TCommonActions::DrawOperands(GlobalStruct& s, int dx, int dy) {
    for (int i = 1; i < ArgumentCount(); ++i) Operand(i).Draw(s, dx, dy);
}

void TCommonActions::DrawTextAndOperands(GlobalStruct& s, int dx, int dy) {
    DrawLeaf(*Canvas, Left - dx, Top - dy, Text, Size);
    DrawOperands(s, dx, dy);
}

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
    if (Text == "_") Text = arg.Text = " ";
    const unsigned char symbol = SymbolOf(Text);
    const TBox box = symbol ? MeasureGlyphInText(*Canvas, symbol, arg.Size) : MeasureLeaf(*Canvas, Text, arg.Size);
    arg.Width = box.W;
    arg.Height = box.H;
    arg.Axis = box.H / 2;
    arg.Kind = "Argument";
    arg.FontName = Canvas->FontName();
    Width = box.W;
    Height = box.H;
}

void TTextAsFormula::Draw(GlobalStruct&, int dx, int dy) {
    if (Text.empty()) return;
    const TArgument& arg = Parent();
    if (const unsigned char symbol = SymbolOf(Text)) {
        DrawGlyphInText(*Canvas, arg.Left - dx, arg.Top - dy, symbol, arg.Size);
        return;
    }
    DrawLeaf(*Canvas, arg.Left - dx, arg.Top - dy, Text, arg.Size);
}

void TTextAsFormula::Highlight(GlobalStruct& s, platform::TColor color) {
    if (Parent().Kind != "Argument") return;
    UseHighlightBrush(*Canvas, color);
    Draw(s, 0, 0);
}

TBinaryLayout::TBinaryLayout(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas,
                             int size, bool unaryVariant)
    : TCommonActions(std::move(text), std::move(arguments), canvas, size), UnaryVariant(unaryVariant) {}

void TBinaryLayout::Measure(GlobalStruct& s) {
    InScript = Size < s.FormulaSize;
    TArgument& left = Operand(1);
    TArgument& right = Operand(2);
    left.Measure(s);
    right.Measure(s);
    Canvas->SetFontSize(Size);
    const TBox op = OperatorBox();
    Width = op.W;
    Height = op.H;
    Kind = "Binary";
    const bool unary = UnaryVariant && left.Text == " ";
    const int before = unary ? 0 : GapBefore(left, right);
    const int after = unary ? UnaryGap() : GapAfter(left, right);
    left.Left = 0;
    Left = left.Width + before;
    right.Left = Left + op.W + after;
    TArgument& parent = Parent();
    parent.Width = left.Width + op.W + right.Width + before + after;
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

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsSeparator(const std::string& text) { return text == "," || text == ";"; }

// A comma between digits is the decimal comma of 0,25, unless it separates
// the ends in brackets.
bool IsDecimalComma(const std::string& op, const TArgument& parent, const TArgument& left, const TArgument& right) {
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

bool NeedsTallBrackets(const std::string& outer) {
    if (outer.size() < 2) return false;
    int depth = 0, exponents = 0;
    for (std::size_t i = 1; i + 1 < outer.size(); ++i) {
        const char c = outer[i];
        if (c == '^' && outer[i + 1] == '(') {
            depth = 0;
            ++exponents;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (depth == 1 && exponents > 0) --exponents;
            --depth;
        } else if (c == '/' && exponents == 0) {
            return true;
        }
    }
    return false;
}

int TallBracketWidth(int s) { return s / 3 + 2; }

TSkobki::TSkobki(std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size)
    : TCommonActions("()", std::move(arguments), canvas, size) {
    if (ArgumentCount() > 1) Operand(1).HoldsEnds = true;
}

void TSkobki::Measure(GlobalStruct& s) {
    Operand(1).Measure(s);
    if (NeedsTallBrackets(Parent().Text)) MeasureTall();
    else MeasureSmall();
}

bool LayOutSmallBrackets(TCommonActions& e, TArgument& outer, TArgument& inner, const std::string& open,
                         int glyphSize) {
    const TBox b = MeasureText(*e.Canvas, open, glyphSize);
    e.Left = 0;
    inner.Left = b.W;
    const bool taller = b.H < inner.Height;
    if (taller) {
        outer.Height = inner.Height;
        outer.Axis = inner.Axis;
        e.Top = e.Top2 = inner.Axis - b.H / 2;
    } else {
        outer.Height = b.H;
        outer.Axis = b.H + inner.Axis - inner.Height - 1;
        inner.Top = (b.H - inner.Height) / 2;
        inner.Axis += (b.H - inner.Height) / 2;
        e.Top = e.Top2 = 0;
    }
    e.Left2 = b.W + inner.Width;
    outer.Width = inner.Width + 2 * b.W;
    e.Width = b.W;
    e.Height = b.H;
    return taller;
}

int CentreOnAxis(TArgument& content) {
    const int a = content.Axis, h = content.Height;
    if (h - a < a) {
        content.Top = 1;
        return 2 * a;
    }
    content.Top = h - 2 * a - 1;
    return 2 * (h - a);
}

void TSkobki::MeasureSmall() {
    Kind = "SmallSkobki";
    if (LayOutSmallBrackets(*this, Parent(), Operand(1), "(", Size + 2)) Parent().Kind = "GlobalSmallSkobki";
}

void TSkobki::MeasureTall() {
    Kind = "BigSkobki";
    LayOutTallBrackets(*this, Parent(), Operand(1));
}

void LayOutTallBrackets(TCommonActions& e, TArgument& outer, TArgument& inner) {
    const int bracketHeight = CentreOnAxis(inner);
    const int bw = TallBracketWidth(e.Size);
    const int m = e.Size / 6;
    const int pad = e.Size / 10; // keeps a fraction bar off the bracket
    e.Top = e.Top2 = 1;
    e.Left = m;
    inner.Left = m + bw + pad;
    e.Left2 = bw + inner.Width + m + 2 * pad;
    outer.Height = bracketHeight;
    outer.Width = inner.Width + 2 * bw + 2 * m + 2 * pad;
    outer.Axis = inner.Axis + inner.Top;
    e.Width = bw;
    e.Height = bracketHeight;
}

void TSkobki::Place(GlobalStruct&, TMyTree&) {
    const TArgument& outer = Parent();
    Left += outer.Left;
    Top += outer.Top;
    Left2 += outer.Left;
    Top2 += outer.Top;
    Operand(1).Left += outer.Left;
    Operand(1).Top += outer.Top;
}

void TSkobki::Draw(GlobalStruct& s, int dx, int dy) {
    if (Kind == "BigSkobki") {
        DrawTall(s, Left - dx, Top - dy);
    } else if (Kind != " " && Kind != "TextAsFormula") {
        const int raise = s.ScreenDpi == 96 ? 1 : 2;
        Canvas->SetFontSize(Size + 2);
        Canvas->TextOut(Left - dx, Top - dy - raise, "(");
        Canvas->TextOut(Left2 - dx, Top2 - dy - raise, ")");
    }
    Operand(1).Draw(s, dx, dy);
}

void TSkobki::DrawTall(GlobalStruct& s, int x0, int y0) {
    DrawTallBracket(*Canvas, s, x0, y0, Width, Height + 2, Size, false);
    DrawTallBracket(*Canvas, s, Left2 - (Left - x0), y0, Width, Height + 2, Size, true);
}

void DrawTallBracket(platform::TCanvas& canvas, const GlobalStruct& s, int x, int y, int width, int height, int size,
                     bool closing) {
    // The outer edge is a parabola from the ends (at the far side of the
    // box) to the middle (at the near side); the inner edge runs the
    // stroke's thickness inside it, thinning to one pixel at the ends.
    const int thick = std::max(LineThickness(size), 1) + (size > 20 ? 1 : 0);
    const int steps = std::max(8, height / 3);
    const double depth = width - 1 - thick;
    std::vector<platform::TPoint> outer, inner;
    for (int i = 0; i <= steps; ++i) {
        const double u = 2.0 * i / steps - 1, bow = 1 - u * u;
        const double out = depth * (1 - bow), in = out + 1 + (thick - 1) * bow;
        const int py = y + static_cast<int>(std::lround(static_cast<double>(height) * i / steps));
        auto at = [&](double dxIn) { return static_cast<int>(std::lround(closing ? x + width - 1 - dxIn : x + dxIn)); };
        outer.push_back({at(out), py});
        inner.push_back({at(in), py});
    }
    outer.insert(outer.end(), inner.rbegin(), inner.rend());
    const platform::TBrushStyle brushStyle = canvas.BrushStyle();
    const platform::TColor brushColor = canvas.BrushColor();
    canvas.SetPenColor(s.FormulaColor);
    canvas.SetPenWidth(1);
    canvas.SetBrushStyle(platform::TBrushStyle::Solid);
    canvas.SetBrushColor(s.FormulaColor);
    canvas.Polygon(outer);
    canvas.SetBrushStyle(brushStyle);
    canvas.SetBrushColor(brushColor);
}

} // namespace formula
