#pragma once
#include "formula/common_object.h"

namespace formula {

// A line end: closes the metrics of the line before it while measuring and
// starts the next line while placing.
class TEndString : public TCommonObject {
public:
    static constexpr TObjectRole kRole = TObjectRole::LineEnd;
    TEndString(platform::TCanvas* canvas, int size);

    void Draw(GlobalStruct&, int, int) override {}
    void Measure(GlobalStruct& settings) override;
    void Place(GlobalStruct& settings, TMyTree& tree) override;
    void Highlight(GlobalStruct&, platform::TColor) override {}

    int NextLineAscent = 0;
};

// One line stretch of plain text, colour markers included.
class TText : public TCommonObject {
public:
    static constexpr TObjectRole kRole = TObjectRole::Text;
    TText(std::string text, platform::TCanvas* canvas, int size);

    void Draw(GlobalStruct& settings, int dx, int dy) override;
    void Measure(GlobalStruct& settings) override;
    void Place(GlobalStruct& settings, TMyTree& tree) override;
    void Highlight(GlobalStruct&, platform::TColor) override {}

    TEndString* LineBreak = nullptr; // inserted before this box by line breaking
    // Width of the text up to its first space.
    int GluedWordWidth();

private:
    bool Continues = false; // the words after a split of the stretch before
    bool EndsLine = false;  // it fits only without its trailing spaces
    bool SplitToFit(GlobalStruct& settings, TMyTree& tree, bool keepFirstWord);
    int PiecesWidth(const std::string& text);
    // Walks the pieces of `text` from x: the stretches between colour
    // markers, cut again where numbers begin and end (numbers are set in
    // the formulas' face); draws them (switching colours at the markers)
    // when `draw`, and returns their width.
    int Pieces(const std::string& text, int x, int y, bool draw);
};

// "$<": switches to the formula font; places the whole formula box. The
// formula's background is filled once for the whole box and its glyphs are
// drawn without background, so overlapping boxes (an exponent over its
// base) never erase each other.
class TBeginFormula : public TCommonObject {
public:
    static constexpr TObjectRole kRole = TObjectRole::FormulaBegin;
    TBeginFormula(platform::TCanvas* canvas, int size);

    void Draw(GlobalStruct& settings, int dx, int dy) override;
    void Measure(GlobalStruct& settings) override;
    void Place(GlobalStruct& settings, TMyTree& tree) override;
    void Highlight(GlobalStruct&, platform::TColor) override {}

    TEndString* LineBreak = nullptr;
    TArgument* Root = nullptr; // the formula's outermost argument, known after Place

private:
    int GluedWordWidth(const TMyTree& tree) const;
};

// ">$": adds the formula box to the line and returns to the text font.
class TEndFormula : public TCommonObject {
public:
    static constexpr TObjectRole kRole = TObjectRole::FormulaEnd;
    TEndFormula(platform::TCanvas* canvas, int size);

    void Draw(GlobalStruct& settings, int dx, int dy) override;
    void Measure(GlobalStruct& settings) override;
    void Place(GlobalStruct&, TMyTree&) override {}
    void Highlight(GlobalStruct&, platform::TColor) override {}
};

// Adds a box (Width, Height, Axis) to the measured line.
void AddToLine(GlobalStruct& settings, int width, int height, int axis);

} // namespace formula
