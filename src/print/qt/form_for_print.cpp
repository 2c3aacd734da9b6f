/*
 * Holds the line picture and the page picture of a print run. StartPage comes first, then for each
 * line StartLine, the drawing, and PasteLine.
 */
#include "print/qt/form_for_print.h"

#include <QPainter>

TFormForPrint::TFormForPrint() : LinePicture(10, 10) {}

void TFormForPrint::StartLine(int width, int height) {
    LinePicture.Resize(width, height);
    LinePicture.SetBrushStyle(platform::TBrushStyle::Solid);
    LinePicture.SetBrushColor(platform::kWhite);
    LinePicture.FillRect(0, 0, width, height);
}

void TFormForPrint::StartPage(int width, int height) {
    // A new QImage has undefined pixels, so the white fill must follow at once.
    PagePicture = QImage(width, height, QImage::Format_RGB32);
    ClearPage();
}

void TFormForPrint::ClearPage() { PagePicture.fill(Qt::white); }

void TFormForPrint::PasteLine(int y) {
    QPainter painter(&PagePicture);
    painter.drawImage(0, y, LinePicture.Image());
}

void TFormForPrint::ShrinkLine() { LinePicture.Resize(10, 10); }
