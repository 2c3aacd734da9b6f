/*
 * Paints a vertical gradient stripe by stripe, keeping the running colour unclamped and limiting
 * it only when a stripe is filled.
 */
#include "widgets/gradient.h"

#include <QPainter>
#include <algorithm>

namespace ui {

QImage GradientPicture(int width, int height, const QColor& first) {
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter painter(&picture);
    int r = first.red(), g = first.green(), b = first.blue();
    for (int stripe = 0; stripe * 2 < height; ++stripe) {
        painter.fillRect(0, stripe * 2, width, 2,
                         QColor(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255)));
        // Counts the stripes painted so far: from (205, 233, 255), seven of them leave (212, 234,
        // 252) for the eighth.
        const int done = stripe + 1;
        ++r;
        if (done % 7 == 0) ++g;
        if (done % 2 == 0) --b;
    }
    return picture;
}

} // namespace ui
