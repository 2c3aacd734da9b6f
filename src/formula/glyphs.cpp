#include "formula/glyphs.h"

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

TBox MeasureText(platform::TCanvas& canvas, const std::string& text, int size) {
    canvas.SetFontSize(size);
    return {canvas.TextWidth(text), canvas.TextHeight(text)};
}

int LineThickness(int size) {
    if (size <= 0) return 0;
    if (size < 14) return 1;
    if (size <= 24) return 2;
    return 3;
}

void DrawBar(platform::TCanvas& canvas, const GlobalStruct& settings, int x0, int y, int w, int t) {
    if (t <= 0) return;
    canvas.SetPenColor(settings.FormulaColor);
    canvas.SetPenWidth(t);
    if (t == 1) canvas.Line(x0, y, x0 + w, y);
    else if (t == 2) canvas.Line(x0 + 1, y + 1, x0 + w - 1, y + 1);
    else canvas.Line(x0 + 1, y + 1, x0 + w - 2, y + 1);
    canvas.SetPenWidth(1);
}

void DrawVerticalBar(platform::TCanvas& canvas, const GlobalStruct& settings, int x, int y0, int h, int t) {
    if (t <= 0) return;
    canvas.SetPenColor(settings.FormulaColor);
    canvas.SetPenWidth(t);
    canvas.Line(x, y0, x, y0 + h);
    canvas.SetPenWidth(1);
}

void UseHighlightBrush(platform::TCanvas& canvas, platform::TColor color) {
    canvas.SetBrushStyle(platform::TBrushStyle::Solid);
    canvas.SetBrushColor(color);
}

} // namespace formula
