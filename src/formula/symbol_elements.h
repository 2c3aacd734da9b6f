#pragma once
#include "formula/common_actions.h"

namespace formula {

// A glyph of the symbol face that is the whole box of argument 0.
class TGlyphActions : public TCommonActions {
public:
    TGlyphActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size,
                  unsigned char glyph, std::string kind);
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override;
    void Place(GlobalStruct&, TMyTree&) override { PlaceAtParent(); }

private:
    unsigned char Glyph;
    std::string GlyphKind;
};

class TAlphaActions : public TGlyphActions {
public:
    TAlphaActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size);
};
class TBetaActions : public TGlyphActions {
public:
    TBetaActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size);
};
class TGammaActions : public TGlyphActions {
public:
    TGammaActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size);
};
class TFiActions : public TGlyphActions {
public:
    TFiActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size);
};
// "Infinity": the infinity sign; its pieces are never shown.
class TInfinityActions : public TGlyphActions {
public:
    TInfinityActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size);
};

// "Angle" and "ThreeAngle": a sign before the argument, bottom-aligned.
class TSignBeforeActions : public TCommonActions {
public:
    TSignBeforeActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size,
                       unsigned char glyph, std::string kind);
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override;

private:
    unsigned char Glyph;
    std::string SignKind;
};

class TAngleActions : public TSignBeforeActions {
public:
    TAngleActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size);
};
class TThreeAngleActions : public TSignBeforeActions {
public:
    TThreeAngleActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size);
};

// "Text" and "Greek": the pieces side by side, top-aligned.
class TCommonTextActions : public TCommonActions {
public:
    using TCommonActions::TCommonActions;
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override { DrawOperands(settings, dx, dy); }
};

// "ColorRectangle": a framed box filled with a numbered colour.
class TColorRectangleActions : public TCommonActions {
public:
    using TCommonActions::TCommonActions;
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override;
    void Place(GlobalStruct&, TMyTree&) override { PlaceAtParent(); }
};

// The colours of graph curves and coloured rectangles by number (navy for
// any unknown number).
platform::TColor NumberedColor(const std::string& number);

} // namespace formula
