/*
 * Flushes the borrowed canvas before copying its image unscaled to the widget's top-left corner,
 * so pending drawing is included.
 */
#include "formula/qt/picture_area.h"

#include "platform/qt/qt_canvas.h"

#include <QPainter>

TPictureArea::TPictureArea(QWidget* window, platform::qt::TQtCanvas& surface) : QWidget(window), Surface(surface) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPictureArea::paintEvent(QPaintEvent*) {
    Surface.Flush();
    QPainter painter(this);
    painter.drawImage(0, 0, Surface.Image());
}
