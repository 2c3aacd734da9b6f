#pragma once
#include "platform/canvas.h"

#include <cstdint>
#include <functional>
#include <string>

namespace formula {

class TCommonObject;
class TEndString;

enum TLayoutMode : std::uint8_t { lmScreen = 0, lmPrinter = 1 };

// The settings-and-layout record of a view (or of the printer), handed to
// every measuring, placing and drawing operation.
struct GlobalStruct {
    std::uint8_t Mode = lmScreen;
    int PageCount = 0;
    int PageY = 0;
    int PageHeight = 0;
    int WrapWidth = 0;
    int FirstLineHeight = 0;
    int FirstLineWidth = 0;
    std::string TextFontName = "Courier New";
    platform::TColor TextColor = platform::kBlack;
    platform::TColor FormulaColor = platform::kBlack;
    platform::TColor BackColor = platform::kWhite;
    platform::TColor TextBackColor = platform::kWhite;
    platform::TColor FormulaBackColor = platform::kWhite;
    std::uint8_t FormulaStyle = 0;
    std::uint8_t TextStyle = 0;
    int Transparent = 0;
    int Counter = 0;
    int PenX = 0;
    // The last box gave up its trailing spaces to fit: the next one starts a
    // new line, for on this one it would lose the space before it.
    bool LineFull = false;
    int AxisY = 0;
    int LineHeight = 0;
    int LineWidthSum = 0;
    int LineAscent = 0;
    TEndString* LineEnd = nullptr;
    TCommonObject* CurrentObject = nullptr;
    int ContentBottom = 0;
    int ContentRight = 0;
    int LeftMargin = 5;
    int LastLineAscent = 0;
    // The size of the formulas' main line; elements set smaller are scripts.
    int FormulaSize = 14;
    // Shows a message box (text, caption), CP1251; the picture element
    // reports a missing file through it. Unset: the message goes to the
    // debug channel.
    std::function<void(const std::string&, const std::string&)> ShowMessage;
    // Dots per inch of the screen; small brackets sit one pixel higher on a
    // 96-dpi screen than elsewhere.
    int ScreenDpi = 96;
};

} // namespace formula
