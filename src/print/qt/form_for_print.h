#pragma once
#include "platform/qt/qt_canvas.h"

// The surface a print run measures on: ImageTemp, the line picture. The
// lines themselves are drawn straight onto the printer's or the PDF's page,
// so text stays text. Never shown, so it holds no window.
class TFormForPrint {
public:
    TFormForPrint();

    platform::qt::TQtCanvas& ImageTemp() { return LinePicture; }
    // Back to 10 x 10 after a run.
    void ShrinkLine();

private:
    platform::qt::TQtCanvas LinePicture;
};
