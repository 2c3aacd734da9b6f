#pragma once
#include "formula/common_actions.h"

namespace formula {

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
