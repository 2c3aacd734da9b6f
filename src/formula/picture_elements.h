#pragma once
#include "formula/common_actions.h"
#include "graph/gpainter.h"

#include <memory>

namespace formula {

// "Picture": a picture file of the data tree's Picture folder, scaled with
// the formula size.
class TPictureActions : public TCommonActions {
public:
    TPictureActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size,
                    const std::string& fileName);
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override;
    void Place(GlobalStruct&, TMyTree&) override { PlaceAtParent(); }

    // Data path "Picture\<name>".
    const std::string& Path() const { return PicturePath; }
    bool Loaded() const { return Picture != nullptr; }

private:
    std::string PicturePath;
    std::unique_ptr<platform::TPicture> Picture;
};

// "Graphic": a function graph drawn by the graph painter.
class TGraphicActions : public TCommonActions {
public:
    using TCommonActions::TCommonActions;
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override;
    void Place(GlobalStruct&, TMyTree&) override { PlaceAtParent(); }

    const GPainter* Painter() const { return GraphPainter.get(); }

private:
    std::unique_ptr<GPainter> GraphPainter;
};

// Bound of a graph in units: bounds beyond it are refused, so a graph
// never grows past a few thousand pixels.
inline constexpr int kMaxGraphBound = 50;

} // namespace formula
