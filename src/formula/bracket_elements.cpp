/*
 * Lays out and draws the elements that enclose one operand: modulus bars, brackets given by two
 * characters, and round parentheses. Measure sizes the operand first, then chooses a small or a
 * tall form and stores positions relative to the parent, whose size and axis it also sets. Place
 * adds the parent's position to them, and Draw subtracts the offset it is given. The order is
 * therefore Measure, Place, Draw, and because Place adds in place, a second Place without a new
 * Measure would shift the element again.
 */
#include "formula/bracket_elements.h"

#include <algorithm>
#include <cmath>

namespace formula {

void TAbsActions::Measure(GlobalStruct& s) {
    TArgument& content = Operand(1);
    content.Measure(s);
    BarThickness = LineThickness(Size);
    const TBox paren = MeasureText(*Canvas, "(", Size);
    TArgument& parent = Parent();
    // The parentheses are added because NeedsTallBrackets skips the first and last character of
    // its argument.
    if (NeedsTallBrackets("(" + content.Text + ")")) {
        // CentreOnAxis also sets content.Top, which the parent's axis below depends on.
        Height = CentreOnAxis(content);
        Top = 1;
        parent.Height = Height + 2;
        Kind = "BigAbs";
    } else {
        Height = paren.H;
        // Centres the bar on the content's axis; the 1 matches content.Top. Axis 15 and paren.H 20
        // give Top 6, so the bar's middle is at 16, where the moved axis lies.
        Top = content.Axis - paren.H / 2 + 1;
        content.Top = 1;
        parent.Height = content.Height + 2;
        parent.Kind = "GlobalSmallAbs";
        Kind = "SmallAbs";
    }
    // Each bar gets the room of a parenthesis, with 3 pixels outside it. Content 40 wide and
    // paren.W 6 give Width 52, content.Left 9, Left2 54 and a parent width of 58.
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
    // Left2 and Top2 belong to the closing bar and are relative to the parent until here.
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
    if (ArgumentCount() > 1) Operand(1).HoldsEnds = true;
}

void TGlyphBracketsActions::Measure(GlobalStruct& s) {
    Operand(1).Measure(s);
    Kind = "Skobki" + Text;
    // The small layout is tried first and reports whether the content is taller than the glyph. In
    // that case it has left the content's axis untouched, so the tall layout can start from it and
    // overwrite the rest. TSkobki decides by the text instead.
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
        // Text must hold both characters, the opening one first.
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
    // The stem keeps one pixel from the near edge. With Width 8 and t 1 the opening stem covers x
    // + 1 to x + 2 and the closing one x + 6 to x + 7, while the serifs of both run from x + 1 to
    // x + 7.
    const int stem = closing ? x + Width - 1 - t : x + 1;
    const platform::TBrushStyle brushStyle = Canvas->BrushStyle();
    const platform::TColor brushColor = Canvas->BrushColor();
    Canvas->SetBrushStyle(platform::TBrushStyle::Solid);
    Canvas->SetBrushColor(s.FormulaColor);
    Canvas->FillRect(stem, y, stem + t, y + Height + 2);
    const int from = closing ? x + 1 : stem, to = closing ? stem + t : x + Width - 1;
    Canvas->FillRect(from, y, to, y + std::max(1, t - 1));
    Canvas->FillRect(from, y + Height + 2 - std::max(1, t - 1), to, y + Height + 2);
    // The brush is put back because text and shapes drawn next use the same canvas.
    Canvas->SetBrushStyle(brushStyle);
    Canvas->SetBrushColor(brushColor);
}

// Expects the text with its outer brackets and looks for a fraction bar between them that is not
// in an exponent. "(a/b)" gives true. In "(x^(1/2))" the "^(" raises exponents to 1, the bar is
// passed over, and the closing parenthesis at depth 1 lowers it to 0, so the result is false.
bool NeedsTallBrackets(const std::string& outer) {
    if (outer.size() < 2) return false;
    int depth = 0, exponents = 0;
    // Stopping before the last character also keeps outer[i + 1] within the text.
    for (std::size_t i = 1; i + 1 < outer.size(); ++i) {
        const char c = outer[i];
        if (c == '^' && outer[i + 1] == '(') {
            // Depth restarts so that the exponent's own parenthesis, counted on the next pass, is
            // the one at depth 1.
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
    // The choice rests on the parent's text, not on measured heights: content without a fraction
    // bar keeps glyph parentheses even when it is taller than they are.
    if (NeedsTallBrackets(Parent().Text)) MeasureTall();
    else MeasureSmall();
}

// Fits glyph brackets of fixed height and returns whether the content is taller. If so, the glyph
// is centred on the content's axis: Axis 20 and glyph height 24 put it at 8. Otherwise the content
// is centred in the glyph: heights 18 and 24 give inner.Top 3. Equal heights count as not taller.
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
        // Uses the content's axis before it is shifted below, so these lines must keep their
        // order.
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

// Returns twice the larger of the parts above and below the axis, so that a bracket of that height
// is symmetric about it, and sets content.Top to match. Height 30 with Axis 20 gives 40 and Top 1;
// with Axis 10 it gives 40 and Top 9.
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
    // Size + 2 must equal the font size Draw uses for these glyphs, or the closing one would not
    // meet the content.
    if (LayOutSmallBrackets(*this, Parent(), Operand(1), "(", Size + 2)) Parent().Kind = "GlobalSmallSkobki";
}

void TSkobki::MeasureTall() {
    Kind = "BigSkobki";
    LayOutTallBrackets(*this, Parent(), Operand(1));
}

void LayOutTallBrackets(TCommonActions& e, TArgument& outer, TArgument& inner) {
    // Must come first: it sets inner.Top, which the outer axis needs.
    const int bracketHeight = CentreOnAxis(inner);
    const int bw = TallBracketWidth(e.Size);
    const int m = e.Size / 6;
    const int pad = e.Size / 10; // keeps a fraction bar off the bracket
    e.Top = e.Top2 = 1;
    e.Left = m;
    inner.Left = m + bw + pad;
    // At Size 20 the margin is 3, the bracket 8 and the pad 2. Content 40 wide then starts at 13,
    // the closing bracket at 55, and the outer width is 66, which leaves the same margin of 3 on
    // the right.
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
        // Kind steers the drawing: for " " and "TextAsFormula" no parentheses are painted, but the
        // operand still is.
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
    // Left - x0 is the horizontal offset Draw has taken off, and is taken off Left2 too. Both
    // brackets use y0 because the tall layout gives them the same top.
    DrawTallBracket(*Canvas, s, Left2 - (Left - x0), y0, Width, Height + 2, Size, true);
}

void DrawTallBracket(platform::TCanvas& canvas, const GlobalStruct& s, int x, int y, int width, int height, int size,
                     bool closing) {
    // The outer edge is a parabola from the ends (at the far side of the
    // box) to the middle (at the near side); the inner edge runs the
    // stroke's thickness inside it, thinning to one pixel at the ends.
    const int thick = std::max(LineThickness(size), 1) + (size > 20 ? 1 : 0);
    // About one step for every 3 pixels of height, but at least 8, so that a short bracket still
    // looks curved.
    const int steps = std::max(8, height / 3);
    const double depth = width - 1 - thick;
    std::vector<platform::TPoint> outer, inner;
    for (int i = 0; i <= steps; ++i) {
        // u runs from -1 to 1, so bow is 0 at the ends and 1 in the middle. With width 8 and thick
        // 2, depth is 5: the ends span 5 to 6 and the middle 0 to 2.
        const double u = 2.0 * i / steps - 1, bow = 1 - u * u;
        const double out = depth * (1 - bow), in = out + 1 + (thick - 1) * bow;
        const int py = y + static_cast<int>(std::lround(static_cast<double>(height) * i / steps));
        // The closing bracket is the same curve mirrored within the box.
        auto at = [&](double dxIn) { return static_cast<int>(std::lround(closing ? x + width - 1 - dxIn : x + dxIn)); };
        outer.push_back({at(out), py});
        inner.push_back({at(in), py});
    }
    // The inner edge is added backwards so that the points run once round the stroke; in forward
    // order the outline would cross itself.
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
