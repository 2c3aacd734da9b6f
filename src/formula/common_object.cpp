/*
 * Provides the common state of layout objects and the behaviour of a leaf operand, which measures,
 * draws and highlights itself as text or as a symbol. An argument occupied by an element is passed
 * over in both measuring and drawing. Measure has to run before Draw, as it sets the kind that
 * Draw tests for.
 */
#include "formula/common_object.h"

#include "formula/glyphs.h"
#include "platform/text.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace formula {

namespace {

const std::string kPi = platform::Cp("ь");
const std::string kInfinity = platform::Cp("ж");

} // namespace

// The demangled name is allocated with malloc, hence std::free as deleter; if demangling fails,
// the raw name is used. Only the part after the last "::" is kept, so "formula::TSqrtActions"
// gives "TSqrtActions".
std::string ClassName(const TCommonObject& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string text = status == 0 && name ? name.get() : mangled;
    const std::size_t colon = text.rfind("::");
    return colon == std::string::npos ? text : text.substr(colon + 2);
}

TCommonObject::TCommonObject(std::string text, platform::TCanvas* canvas, int size)
    : Canvas(canvas), Size(size), Text(std::move(text)) {}

TArgument::TArgument(std::string text, platform::TCanvas* canvas, int size)
    : TCommonObject(std::move(text), canvas, size) {}

void TArgument::Measure(GlobalStruct&) {
    if (Text == "_") {
        Text = " ";
        Kind = "Argument";
    }
    // A width other than 0 marks a leaf that is already measured, so repeated calls cost nothing
    // and keep the box.
    if (Occupied() || Width != 0) return;
    Kind = "Argument";
    // A blank has no extent, so a sign without a left operand starts at the left edge.
    if (Text == " ") {
        Width = Height = Axis = 0;
        return;
    }
    TBox box;
    if (Text == kPi) box = MeasureGlyphInText(*Canvas, gPi, Size);
    else if (Text == kInfinity) box = MeasureGlyphInText(*Canvas, gInfinity, Size);
    else box = MeasureLeaf(*Canvas, Text, Size);
    Width = box.W;
    Height = box.H;
    Axis = Height / 2;
    FontName = Canvas->FontName();
}

void TArgument::Draw(GlobalStruct&, int dx, int dy) {
    if (Occupied() || Kind != "Argument" || Text == " ") return;
    if (Text == kPi || Text == kInfinity) {
        DrawGlyphInText(*Canvas, Left - dx, Top - dy, Text == kPi ? gPi : gInfinity, Size);
        return;
    }
    DrawLeaf(*Canvas, Left - dx, Top - dy, Text, Size);
}

void TArgument::Highlight(GlobalStruct& settings, platform::TColor color) {
    UseHighlightBrush(*Canvas, color);
    Canvas->SetFontName(FontName);
    Draw(settings, 0, 0);
}

} // namespace formula
