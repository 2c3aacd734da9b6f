/*
 * Measures and draws the text, symbols, rules and tall brackets that formula elements are built
 * from. Ordinary text is cut into runs by slant, and one walk over the runs serves both measuring
 * and drawing, so the widths agree. Other helpers read ink bounds to find baselines and script
 * offsets. The canvas is shared state: functions that switch to a symbol face finish by selecting
 * the formula face, whatever was selected before, and the font size stays as last set. Callers
 * therefore set the size they need and keep the formula face selected.
 */
#include "formula/glyphs.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace formula {

TBox MeasureGlyph(platform::TCanvas& canvas, unsigned char code, int size) {
    canvas.SetFontName(kSymbolFace);
    canvas.SetFontSize(size);
    const std::string g = GlyphText(code);
    TBox box{canvas.TextWidth(g), canvas.TextHeight(g)};
    canvas.SetFontName(kFormulaFace);
    return box;
}

void DrawGlyph(platform::TCanvas& canvas, int x, int y, unsigned char code, int size) {
    canvas.SetFontName(kSymbolFace);
    canvas.SetFontSize(size);
    canvas.TextOut(x, y, GlyphText(code));
    canvas.SetFontName(kFormulaFace);
}

// Uses the face and style selected at the moment and leaves the canvas at the given size.
TBox MeasureText(platform::TCanvas& canvas, const std::string& text, int size) {
    canvas.SetFontSize(size);
    return {canvas.TextWidth(text), canvas.TextHeight(text)};
}

namespace {

// Plain ASCII ranges, independent of the locale: letters of other alphabets do not count and so
// stay upright.
bool IsLatinLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string LowerLatin(std::string_view word) {
    std::string lower(word);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Names that a book sets upright although they are written in Latin letters
// (the markup writes some of them capitalised, "Sin", "Lg": a book writes
// them in small letters).
bool IsUprightName(std::string_view word) {
    // Entries must be in small letters, since only the word looked up is lowered. Keep the array
    // size equal to the list: a spare slot would be an empty name.
    static constexpr std::array<std::string_view, 24> names = {
        "sin", "cos", "tg", "ctg", "lg", "ln", "log", "arcsin", "arccos", "arctg", "arcctg", "exp",
        "max", "min", "lim", "const", "mod", "sgn", "tan", "cot", "sh", "ch", "th", "cth"};
    const std::string lower = LowerLatin(word);
    for (std::string_view name : names)
        if (lower == name) return true;
    return false;
}

enum class TSlant { Upright, Italic, Primes };

// Covers the characters from From up to, but not including, To.
struct TLeafRun {
    std::size_t From = 0, To = 0;
    TSlant Slant = TSlant::Upright;
};

TSlant SlantOfChar(char c) {
    if (c == '\'') return TSlant::Primes;
    return IsLatinLetter(c) ? TSlant::Italic : TSlant::Upright;
}

// The leaf cut into runs of one slant; primes are a run of their own.
void LeafRuns(std::string_view text, std::vector<TLeafRun>& runs) {
    // The caller may pass a buffer still holding the runs of another leaf.
    runs.clear();
    for (std::size_t i = 0; i < text.size();) {
        const TSlant kind = SlantOfChar(text[i]);
        std::size_t end = i;
        while (end < text.size() && SlantOfChar(text[end]) == kind) ++end;
        TSlant slant = kind;
        // The whole stretch of letters has to be a name: "sin" turns upright, "sinx" stays italic.
        if (kind == TSlant::Italic && IsUprightName(text.substr(i, end - i))) slant = TSlant::Upright;
        // Upright neighbours join, so "sin2x" gives two runs, "sin2" upright and "x" italic, and
        // is drawn in two pieces instead of three.
        if (!runs.empty() && runs.back().Slant == slant && slant != TSlant::Primes) runs.back().To = end;
        else runs.push_back({i, end, slant});
        i = end;
    }
}

// An upright run with the names in it written in small letters.
std::string LowerNames(const std::string& run) {
    std::string out = run;
    for (std::size_t i = 0; i < out.size();) {
        std::size_t end = i;
        while (end < out.size() && IsLatinLetter(out[end])) ++end;
        if (end > i && IsUprightName(std::string_view(out).substr(i, end - i)))
            out.replace(i, end - i, LowerLatin(std::string_view(out).substr(i, end - i)));
        // A character that is no letter is stepped over singly; otherwise the loop would stand
        // still on it. Lowering keeps the length, so end remains valid after a replacement.
        i = end > i ? end : i + 1;
    }
    return out;
}

// Extra room after a slanted run, whose last letter leans past its advance width: 1 pixel up to
// size 27, 2 from size 28.
int ItalicCorrection(int size) { return std::max(1, size / 14); }

// Primes as the symbol face's prime sign, one per apostrophe.
int WalkPrimes(platform::TCanvas& canvas, int x, int y, std::size_t count, int size, bool draw) {
    const std::string primes(count, static_cast<char>(gPrime));
    canvas.SetFontName(kTextSymbolFace);
    canvas.SetFontSize(size);
    if (draw) canvas.TextOut(x, y, primes);
    const int width = canvas.TextWidth(primes);
    canvas.SetFontName(kFormulaFace);
    return width;
}

// Measures or draws the runs of a leaf; returns its width.
int WalkLeaf(platform::TCanvas& canvas, int x, int y, const std::string& text, int size, bool draw) {
    // Kept so that the runs can change the italic bit alone, leaving bits such as bold as they
    // are, and so that the caller's style can be put back at the end.
    const std::uint8_t style = canvas.FontStyle();
    int width = 0;
    // Every leaf is walked to measure and to draw: the runs go into one
    // buffer, and a piece is copied only when it is not the whole leaf.
    thread_local std::vector<TLeafRun> runs;
    // The buffer is shared by all calls on this thread, so nothing inside the loop may start
    // another walk.
    LeafRuns(text, runs);
    std::string cut;
    for (const TLeafRun& run : runs) {
        if (run.Slant == TSlant::Primes) {
            width += WalkPrimes(canvas, x + width, y, run.To - run.From, size, draw);
            continue;
        }
        const bool italic = run.Slant == TSlant::Italic;
        canvas.SetFontSize(size);
        canvas.SetFontStyle(italic ? style | platform::fsItalic : style & ~platform::fsItalic);
        const std::string* piece = &text;
        if (run.From != 0 || run.To != text.size()) piece = &(cut = text.substr(run.From, run.To - run.From));
        // The piece may already be cut itself. LowerNames builds a separate string before the
        // assignment, so its input is still whole while it is read.
        if (!italic && std::any_of(piece->begin(), piece->end(), IsLatinLetter)) piece = &(cut = LowerNames(*piece));
        if (draw) canvas.TextOut(x + width, y, *piece);
        width += canvas.TextWidth(*piece);
        // Added when measuring as well as when drawing, so the next run starts where the measured
        // width says.
        if (italic) width += ItalicCorrection(size);
    }
    canvas.SetFontStyle(style);
    return width;
}

} // namespace

TBox MeasureLeaf(platform::TCanvas& canvas, const std::string& text, int size) {
    // One height for the whole leaf, however many runs it has, so its vertical place does not
    // depend on the slant.
    const int height = MeasureText(canvas, text, size).H;
    return {WalkLeaf(canvas, 0, 0, text, size, false), height};
}

void DrawLeaf(platform::TCanvas& canvas, int x, int y, const std::string& text, int size) {
    WalkLeaf(canvas, x, y, text, size, true);
}

// Only the last run decides: "f" gives true, while "sin", "f'" and an empty text give false.
// Function names use this to choose the space before the argument.
bool EndsItalic(const std::string& text) {
    std::vector<TLeafRun> runs;
    LeafRuns(text, runs);
    return !runs.empty() && runs.back().Slant == TSlant::Italic;
}

int TextBaseline(platform::TCanvas& canvas, int size) {
    canvas.SetFontSize(size);
    // The digit has no descender, so the bottom of its ink is the baseline, counted down from the
    // top of the text.
    return canvas.InkBounds("1").Bottom;
}

int GlyphBaseline(platform::TCanvas& canvas, int size) {
    canvas.SetFontName(kSymbolFace);
    const int baseline = TextBaseline(canvas, size);
    canvas.SetFontName(kFormulaFace);
    return baseline;
}

platform::TRect GlyphInk(platform::TCanvas& canvas, unsigned char code, int size) {
    canvas.SetFontName(kSymbolFace);
    canvas.SetFontSize(size);
    const platform::TRect ink = canvas.InkBounds(GlyphText(code));
    canvas.SetFontName(kFormulaFace);
    return ink;
}

namespace {

// The symbol face's letters are larger than the formula face's at one size:
// in a line of text they are set a sixth smaller, to the letters' height.
int InTextGlyphSize(int size) { return (5 * size + 3) / 6; }

// Greek letters come from the formula face, at its size, as books print them.
bool IsGreek(unsigned char code) {
    return code == gAlpha || code == gBeta || code == gGamma || code == gPhi || code == gPi || code == gDelta;
}

} // namespace

TBox MeasureGlyphInText(platform::TCanvas& canvas, unsigned char code, int size) {
    // The height is that of ordinary text, so a symbol does not make its line taller. This call
    // also sets the font size on which the Greek branch below relies.
    const int height = MeasureText(canvas, "1", size).H;
    if (!IsGreek(code)) return {MeasureGlyph(canvas, code, InTextGlyphSize(size)).W, height};
    canvas.SetFontName(kTextSymbolFace);
    const int width = canvas.TextWidth(GlyphText(code));
    canvas.SetFontName(kFormulaFace);
    return {width, height};
}

void DrawGlyphInText(platform::TCanvas& canvas, int x, int textTop, unsigned char code, int size) {
    if (IsGreek(code)) {
        canvas.SetFontName(kTextSymbolFace);
        canvas.SetFontSize(size);
        canvas.TextOut(x, textTop, GlyphText(code));
        canvas.SetFontName(kFormulaFace);
        return;
    }
    const int glyphSize = InTextGlyphSize(size);
    // Puts both baselines on one line: at size 14 the glyph is set at 12, and with baselines of 16
    // and 13 it starts 3 pixels below the text's top.
    const int y = textTop + TextBaseline(canvas, size) - GlyphBaseline(canvas, glyphSize);
    DrawGlyph(canvas, x, y, code, glyphSize);
}

int GlyphRaise(platform::TCanvas& canvas, int glyphSize, int textSize) {
    const int glyphHalf = MeasureGlyph(canvas, gPi, glyphSize).H / 2;
    const int textHalf = MeasureText(canvas, "1", textSize).H / 2;
    // How far the glyph's baseline falls below the text's when both boxes are centred on one axis.
    // Baseline 20 and half height 12 against 16 and 10 give 8 - 6 = 2.
    return (GlyphBaseline(canvas, glyphSize) - glyphHalf) - (TextBaseline(canvas, textSize) - textHalf);
}

int SuperscriptOverlap(platform::TCanvas& canvas, int baseSize, int scriptSize) {
    canvas.SetFontSize(baseSize);
    const platform::TRect x = canvas.InkBounds("x");
    canvas.SetFontSize(scriptSize);
    const platform::TRect scriptX = canvas.InkBounds("x");
    const int scriptDescent = canvas.TextHeight("x") - scriptX.Bottom;
    // The script's baseline ends up nine tenths of the x-height above the base's. With x ink from
    // 9 to 16 and a script descent of 3, the result is 16 - 6 + 3 = 13; callers let the script's
    // box reach that far below the base's top.
    return x.Bottom - (9 * (x.Bottom - x.Top) + 5) / 10 + scriptDescent;
}

int SubscriptTop(platform::TCanvas& canvas, int baseSize, int scriptSize) {
    canvas.SetFontSize(baseSize);
    const platform::TRect x = canvas.InkBounds("x");
    // Sets the script's baseline half an x-height below the base's: x ink from 9 to 16 and a
    // script baseline of 11 give 16 + 3 - 11 = 8, counted from the base's top.
    return x.Bottom + (x.Bottom - x.Top) / 2 - TextBaseline(canvas, scriptSize);
}

int LineThickness(int size) {
    // A size of zero or less gives no thickness, which the bar functions take as nothing to draw.
    if (size <= 0) return 0;
    if (size < 14) return 1;
    if (size <= 24) return 2;
    return 3;
}

int RuleThickness(int size) { return std::max(1, size / 14); }

void DrawBar(platform::TCanvas& canvas, const GlobalStruct& settings, int x0, int y, int w, int t) {
    if (t <= 0) return;
    canvas.SetPenColor(settings.FormulaColor);
    canvas.SetPenWidth(t);
    // A wide pen spreads to both sides of its line, so thicker bars are drawn a pixel lower and
    // with their ends pulled in. From x0 10 with w 30, thickness 1 runs from 10 to 40, 2 from 11
    // to 39 and more from 11 to 38.
    if (t == 1) canvas.Line(x0, y, x0 + w, y);
    else if (t == 2) canvas.Line(x0 + 1, y + 1, x0 + w - 1, y + 1);
    else canvas.Line(x0 + 1, y + 1, x0 + w - 2, y + 1);
    canvas.SetPenWidth(1);
}

void DrawVerticalBar(platform::TCanvas& canvas, const GlobalStruct& settings, int x, int y0, int h, int t) {
    if (t <= 0) return;
    canvas.SetPenColor(settings.FormulaColor);
    canvas.SetPenWidth(t);
    // Here x is the middle of the pen and the ends are not pulled in, unlike the horizontal bar.
    canvas.Line(x, y0, x, y0 + h);
    canvas.SetPenWidth(1);
}

void DrawPieces(platform::TCanvas& canvas, const GlobalStruct& settings, int x, int y, int height, int glyphSize,
                const std::vector<unsigned char>& pieces) {
    canvas.SetFontName(kSymbolFace);
    canvas.SetFontSize(glyphSize);
    // The connecting strips take their side edges from this one glyph, so the pieces passed in
    // need stems at the same place.
    platform::TRect stem = canvas.InkBounds(GlyphText(gBraceExtension));
    // Ink bounds carry a pixel of smoothing on each side.
    if (stem.Right - stem.Left > 2) {
        ++stem.Left;
        --stem.Right;
    }
    const platform::TBrushStyle brushStyle = canvas.BrushStyle();
    const platform::TColor brushColor = canvas.BrushColor();
    // With a solid brush the background of one piece's text cell could cover ink already drawn for
    // its neighbour.
    canvas.SetBrushStyle(platform::TBrushStyle::Clear);
    // Ink bands of the pieces, top to bottom: the first at the top, the
    // last at the bottom, any middle one centred.
    std::vector<std::pair<int, int>> bands;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string g = GlyphText(pieces[i]);
        const platform::TRect ink = canvas.InkBounds(g);
        const int inkHeight = ink.Bottom - ink.Top;
        int top = y;
        // Tested before the middle case and also true for a single piece, which therefore stands
        // at the bottom.
        if (i + 1 == pieces.size()) top = y + height - inkHeight;
        else if (i > 0) top = y + (height - inkHeight) / 2;
        // Text is positioned by its cell, so the blank part above the ink is taken off to bring
        // the ink itself to top.
        canvas.TextOut(x, top - ink.Top, g);
        bands.emplace_back(top, top + inkHeight);
    }
    canvas.SetBrushStyle(platform::TBrushStyle::Solid);
    canvas.SetBrushColor(settings.FormulaColor);
    for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
        // The strip enters both bands by a pixel to leave no seam: bands 0 to 20 and 40 to 60 are
        // joined from 19 to 41. Bands overlapping by two pixels or more need no strip.
        const int from = bands[i].second - 1, to = bands[i + 1].first + 1;
        if (to > from) canvas.FillRect(x + stem.Left, from, x + stem.Right, to);
    }
    canvas.SetBrushStyle(brushStyle);
    canvas.SetBrushColor(brushColor);
    canvas.SetFontName(kFormulaFace);
}

// The brush stays set for the caller's own filling; nothing here puts the former one back.
void UseHighlightBrush(platform::TCanvas& canvas, platform::TColor color) {
    canvas.SetBrushStyle(platform::TBrushStyle::Solid);
    canvas.SetBrushColor(color);
}

} // namespace formula
