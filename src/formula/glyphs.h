#pragma once
#include "formula/global_struct.h"
#include "platform/canvas.h"

#include <string>
#include <vector>

// Drawing helpers shared by the layout objects: glyphs of the symbol face
// and the strokes whose thickness follows the size.
namespace formula {

inline const std::string kSymbolFace = "Symbo2";
// Symbol codes drawn from the formula face: Greek letters as a book sets them.
inline const std::string kTextSymbolFace = "Symbo2 Text";
inline const std::string kFormulaFace = "Times New Roman";

// The face of plain text in the trainer's views: a sans face from 14 points
// up, the formula face below.
inline std::string TextFaceFor(int points) { return points > 13 ? "Arial" : kFormulaFace; }

// Symbol-encoding codes of the glyphs the layout uses.
enum TGlyph : unsigned char {
    gDelta = 68, gPerpendicular = 94, gPrime = 162, gAlpha = 97, gBeta = 98, gGamma = 103, gPhi = 106, gPi = 112,
    gLessEqual = 163, gInfinity = 165, gArrow = 174, gPlusMinus = 177, gGreaterEqual = 179,
    gPartial = 182, gNotEqual = 185, gEmptySet = 198, gElementOf = 206, gAngle = 208, gSum = 229,
    gBraceTop = 236, gBraceMiddle = 237, gBraceBottom = 238, gBraceExtension = 239, gIntegral = 242,
    gClosingTop = 252, gClosingMiddle = 253, gClosingBottom = 254,
};

inline std::string GlyphText(unsigned char code) { return std::string(1, static_cast<char>(code)); }

struct TBox {
    int W = 0, H = 0;
};

// Measures one glyph of the symbol face at the size and returns to the
// formula face.
TBox MeasureGlyph(platform::TCanvas& canvas, unsigned char code, int size);
// Draws one glyph of the symbol face with its top-left corner at (x, y)
// and returns to the formula face.
void DrawGlyph(platform::TCanvas& canvas, int x, int y, unsigned char code, int size);
// The box of a text in the formula face at the size.
TBox MeasureText(platform::TCanvas& canvas, const std::string& text, int size);

// A leaf of a formula as a textbook sets it: Latin letters, which stand for
// variables and points, in italic; digits, signs, Cyrillic and the names of
// functions upright. An italic letter before an upright one or at the end
// of the leaf gets a little room, so that it clears a bracket or exponent.
TBox MeasureLeaf(platform::TCanvas& canvas, const std::string& text, int size);
// Draws a leaf with its top-left corner at (x, y).
void DrawLeaf(platform::TCanvas& canvas, int x, int y, const std::string& text, int size);
// Whether a leaf ends in an italic letter (and so carries its own room).
bool EndsItalic(const std::string& text);

// How far to raise a glyph of the symbol face at `glyphSize`, drawn in its
// box centred on an axis, so that it stands on the baseline of formula text
// at `textSize` centred on the same axis. The two faces put their baselines
// at different depths of their boxes; this is measured on the digit "1".
int GlyphRaise(platform::TCanvas& canvas, int glyphSize, int textSize);
// Where the ink of a glyph of the symbol face lies in its box.
platform::TRect GlyphInk(platform::TCanvas& canvas, unsigned char code, int size);
// Measures a glyph that stands in a line of text: as wide as the glyph, as
// high as a text box of the formula face at the size, so that it makes no
// line or bracket taller than the letters around it.
TBox MeasureGlyphInText(platform::TCanvas& canvas, unsigned char code, int size);
// Draws a glyph on the baseline of a formula-face text box whose top-left
// corner is (x, textTop).
void DrawGlyphInText(platform::TCanvas& canvas, int x, int textTop, unsigned char code, int size);
// The depth of the formula face's baseline in a text box at the size.
int TextBaseline(platform::TCanvas& canvas, int size);
// The depth of the symbol face's baseline in a glyph box at the size.
int GlyphBaseline(platform::TCanvas& canvas, int size);

// How far a superscript's box at `scriptSize` reaches below the top of a
// text box at `baseSize`: the script's baseline is raised by 0.9 of the
// base's x-height (as a textbook sets it), its descent hangs below that.
int SuperscriptOverlap(platform::TCanvas& canvas, int baseSize, int scriptSize);

// Where the box of a subscript at `scriptSize` starts in a text box at
// `baseSize`: its baseline lies half the base's x-height below the base's.
int SubscriptTop(platform::TCanvas& canvas, int baseSize, int scriptSize);

// Stroke thickness by size class: 1 below 14, 2 up to 24, 3 above.
int LineThickness(int size);
// The weight of the minus stroke and the fraction bar: as heavy as the
// plus sign's bar of the formula face.
int RuleThickness(int size);

// A horizontal bar of thickness t (1..3) from x0 over width w at y, drawn
// the way the fraction bar and the minus sign are.
void DrawBar(platform::TCanvas& canvas, const GlobalStruct& settings, int x0, int y, int w, int t);
// A vertical stroke of thickness t from y0 down over height h at x.
void DrawVerticalBar(platform::TCanvas& canvas, const GlobalStruct& settings, int x, int y0, int h, int t);

// Draws a tall bracket or brace of symbol pieces at glyphSize down the
// column at x from y over height: `pieces` lists the glyphs from top to
// bottom (two hooks, or hooks and a middle), joined by strokes as thick as
// the extension glyph.
void DrawPieces(platform::TCanvas& canvas, const GlobalStruct& settings, int x, int y, int height, int glyphSize,
                const std::vector<unsigned char>& pieces);

// Background for a highlight: solid brush of the given colour.
void UseHighlightBrush(platform::TCanvas& canvas, platform::TColor color);

} // namespace formula
