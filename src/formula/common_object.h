#pragma once
#include "formula/global_struct.h"
#include "platform/canvas.h"

#include <cstdint>
#include <string>

namespace formula {

class TMyTree;
class TCommonActions;

// What a line object is, for the passes that walk the list: a field test
// where a cast would search the class tree at every object.
enum class TObjectRole : std::uint8_t { Other, Text, LineEnd, FormulaBegin, FormulaEnd };

// The root of every layout object: a box with a size, a position and a
// formula axis, measured, placed and drawn in the passes of a view.
class TCommonObject {
public:
    TCommonObject(std::string text, platform::TCanvas* canvas, int size);
    virtual ~TCommonObject() = default;
    TCommonObject(const TCommonObject&) = delete;
    TCommonObject& operator=(const TCommonObject&) = delete;

    // Draws shifted left by dx and up by dy (the scroll offsets).
    virtual void Draw(GlobalStruct& settings, int dx, int dy) = 0;
    virtual void Measure(GlobalStruct& settings) = 0;
    virtual void Place(GlobalStruct& settings, TMyTree& tree) = 0;
    // Redraws the object's own glyph, without scroll offsets, on a
    // background of the given colour.
    virtual void Highlight(GlobalStruct& settings, platform::TColor color) = 0;

    int PageNumber = 0;
    int PageTop = 0;
    int NextLineHeight = 0;
    int NextLineWidth = 0;
    int Index = 0;
    platform::TCanvas* Canvas;
    int Size;
    std::string FontName = "Courier New";
    int Width = 0;
    int Height = 0;
    std::string Kind = " ";
    int Left = 0;
    int Top = 0;
    int Left2 = 0;
    int Top2 = 0;
    int Axis = 0;
    std::string Text;
    TObjectRole Role = TObjectRole::Other;
};

// The object as T when it plays T's role (T names its kRole), else null.
template <class T>
T* As(TCommonObject* object) {
    return object && object->Role == T::kRole ? static_cast<T*>(object) : nullptr;
}
template <class T>
const T* As(const TCommonObject* object) {
    return object && object->Role == T::kRole ? static_cast<const T*>(object) : nullptr;
}

// One operand of a formula: its text and the size it is shown at. A leaf
// (no element occupies it) is measured and drawn as its text.
class TArgument : public TCommonObject {
public:
    TArgument(std::string text, platform::TCanvas* canvas, int size);

    void Draw(GlobalStruct& settings, int dx, int dy) override;
    void Measure(GlobalStruct& settings) override;
    void Place(GlobalStruct&, TMyTree&) override {}
    void Highlight(GlobalStruct& settings, platform::TColor color) override;

    // The element that takes this argument as its argument 0; such an
    // argument is sized and drawn by that element.
    TCommonActions* Element = nullptr;
    bool Occupied() const { return Element != nullptr; }
    // The content of brackets: a comma at its top separates two ends, as in
    // (0,1), and is no decimal comma.
    bool HoldsEnds = false;
};

// The class name of a layout object ("TSqrtActions"), for dumps and tests.
std::string ClassName(const TCommonObject& object);

} // namespace formula
