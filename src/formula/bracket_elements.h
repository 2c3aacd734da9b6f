#pragma once
#include "formula/common_actions.h"

namespace formula {

// Parentheses written in the markup: [outer, inner]. Tall ones are built
// as drawn crescents when the group holds a fraction outside exponents.
class TSkobki : public TCommonActions {
public:
    TSkobki(std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size);

    void Draw(GlobalStruct& settings, int dx, int dy) override;
    void Measure(GlobalStruct& settings) override;
    void Place(GlobalStruct&, TMyTree&) override;

private:
    void MeasureSmall();
    void MeasureTall();
    void DrawTall(GlobalStruct& settings, int x0, int y0);
};

// Whether a bracketed text needs tall brackets: a "/" between its first and
// last character that is not inside an exponent group.
bool NeedsTallBrackets(const std::string& outerText);

// Lays out small brackets (the glyph `open` at glyphSize) around inner;
// true when the content is taller than the glyph.
bool LayOutSmallBrackets(TCommonActions& element, TArgument& outer, TArgument& inner, const std::string& open,
                         int glyphSize);

// Lays out tall brackets of equal halves above and below the content's
// axis around inner; the element keeps the bracket box.
void LayOutTallBrackets(TCommonActions& element, TArgument& outer, TArgument& inner);

// The height of a box whose middle line is the content's axis; sets the
// content's top inside it.
int CentreOnAxis(TArgument& content);

// Width of a tall bracket around content of size s.
int TallBracketWidth(int size);

// Draws a tall round bracket as a crescent, thickest in the middle, filling
// the box (x, y, width, height); `closing` turns it to the left.
void DrawTallBracket(platform::TCanvas& canvas, const GlobalStruct& settings, int x, int y, int width, int height,
                     int size, bool closing);


// "Abs": two bars, tall around a fraction.
class TAbsActions : public TCommonActions {
public:
    using TCommonActions::TCommonActions;
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override;
    void Place(GlobalStruct&, TMyTree&) override;

    int BarThickness = 0;
};

// The bracket keywords: a pair of glyphs at the element's size, drawn tall
// around content that is taller than the glyph.
class TGlyphBracketsActions : public TCommonActions {
public:
    TGlyphBracketsActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size);
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override;
    void Place(GlobalStruct&, TMyTree&) override;

private:
    bool Tall = false;
    void DrawTall(GlobalStruct& settings, char bracket, int x, int y, bool closing);
    std::string Open() const { return Text.substr(0, 1); }
    std::string Close() const { return Text.substr(1, 1); }
};

// "RSkobki" ( ), "SSkobki" [ ], "SRSkobki" [ ), "RSSkobki" ( ].
class TRoundSkobkiActions : public TGlyphBracketsActions {
public:
    using TGlyphBracketsActions::TGlyphBracketsActions;
};
class TSquareSkobkiActions : public TGlyphBracketsActions {
public:
    using TGlyphBracketsActions::TGlyphBracketsActions;
};
class TSquareRoundSkobkiActions : public TGlyphBracketsActions {
public:
    using TGlyphBracketsActions::TGlyphBracketsActions;
};
class TRoundSquareSkobkiActions : public TGlyphBracketsActions {
public:
    using TGlyphBracketsActions::TGlyphBracketsActions;
};

} // namespace formula
