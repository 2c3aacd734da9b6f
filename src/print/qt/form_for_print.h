#pragma once
#include "platform/qt/qt_canvas.h"

#include <QImage>

// The two pictures of a print run: ImageTemp, the line picture the layout
// draws one line into, and ImagePage, the page picture the lines are pasted
// onto at printer resolution. Never shown, so it holds no window.
class TFormForPrint {
public:
    TFormForPrint();

    platform::qt::TQtCanvas& ImageTemp() { return LinePicture; }
    QImage& ImagePage() { return PagePicture; }

    // The line picture at the size given, white.
    void StartLine(int width, int height);
    // The page picture at the size given, white.
    void StartPage(int width, int height);
    void ClearPage();
    // The line picture onto the page picture, its top edge at y.
    void PasteLine(int y);
    // The line picture back to 10 x 10 after a run.
    void ShrinkLine();

private:
    platform::qt::TQtCanvas LinePicture;
    QImage PagePicture;
};
