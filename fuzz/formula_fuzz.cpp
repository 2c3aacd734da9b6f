// Parser and layout on the test canvas: any markup must end in a layout or
// a MyError/TError message, never a crash or a hang.
#include "formula/formula_layout.h"
#include "platform/error.h"
#include "platform/test_canvas.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::TTestCanvas canvas;
    formula::TFormulaLayout layout;
    layout.SetCanvas(&canvas);
    try {
        layout.SetText(std::string(reinterpret_cast<const char*>(data), size));
        layout.Redraw(0, 0, 1000);
        layout.Redraw(0, 100, 200);
    } catch (const TError&) {
    }
    return 0;
}
