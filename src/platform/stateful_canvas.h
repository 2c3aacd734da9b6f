/*
 * Holds the drawing state of a canvas: setters write protected fields, and a derived surface reads
 * them when it measures or draws. Font name, size and style go through ChangeFont, which reports
 * real changes; colours, brush style and pen width are stored silently. A surface may therefore
 * cache what depends on the font, but must read the rest at each drawing call.
 */
#pragma once
#include "platform/canvas.h"

#include <string>

namespace platform {

// A canvas that keeps the font, brush and pen as last set; a surface only
// draws with them. FontChanged tells it that the name, size or style moved.
class TStatefulCanvas : public TCanvas {
public:
    void SetFontName(const std::string& name) override { ChangeFont(Name, name); }
    std::string FontName() const override { return Name; }
    void SetFontSize(int points) override { ChangeFont(Size, points); }
    int FontSize() const override { return Size; }
    void SetFontStyle(std::uint8_t style) override { ChangeFont(Style, style); }
    std::uint8_t FontStyle() const override { return Style; }
    void SetFontColor(TColor color) override { FontColour = color; }
    TColor FontColor() const override { return FontColour; }
    void SetBrushColor(TColor color) override { Brush = color; }
    TColor BrushColor() const override { return Brush; }
    void SetBrushStyle(TBrushStyle style) override { BrushKind = style; }
    TBrushStyle BrushStyle() const override { return BrushKind; }
    void SetPenColor(TColor color) override { Pen = color; }
    TColor PenColor() const override { return Pen; }
    // Stored unchecked, so a surface has to cope with zero and negative widths.
    void SetPenWidth(int width) override { PenW = width; }
    int PenWidth() const override { return PenW; }

protected:
    virtual void FontChanged() {}

    std::string Name = "Courier New";
    int Size = 10;
    std::uint8_t Style = 0;
    TColor FontColour;
    TColor Brush = kWhite;
    TBrushStyle BrushKind = TBrushStyle::Solid;
    TColor Pen;
    int PenW = 1;

private:
    template <class T>
    void ChangeFont(T& field, const T& value) {
        if (field == value) return;
        field = value;
        // Called after the store, so an override already sees the new value.
        FontChanged();
    }
};

} // namespace platform
