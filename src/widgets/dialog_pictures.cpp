/*
 * Paints caption buttons in code through one helper, so the dialog and answer buttons differ only
 * in size and caption.
 */
#include "widgets/pictures.h"

#include <QPainter>

namespace ui {
namespace {

QPixmap CaptionButton(int width, int height, const QString& caption, bool enabled) {
    QPixmap pixmap(width, height);
    // A new pixmap has undefined contents; this keeps the area outside the rounded corners
    // see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, height);
    if (enabled) {
        fill.setColorAt(0, QColor(250, 252, 255));
        fill.setColorAt(1, QColor(176, 206, 240));
        p.setPen(QPen(QColor(84, 120, 178), 1));
    } else {
        fill.setColorAt(0, QColor(248, 248, 248));
        fill.setColorAt(1, QColor(214, 214, 214));
        p.setPen(QPen(QColor(170, 170, 170), 1));
    }
    p.setBrush(fill);
    // The half-pixel offset centres the 1-pixel outline on whole pixels, so it stays sharp and
    // inside the pixmap.
    p.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), 5, 5);
    QFont font(QStringLiteral("Liberation Sans"));
    // Integer division rounds down: a height of 28 gives 12 pixels, 34 gives 15.
    font.setPixelSize(height * 45 / 100);
    font.setBold(true);
    p.setFont(font);
    p.setPen(enabled ? QColor(24, 52, 110) : QColor(160, 160, 160));
    p.drawText(QRect(0, 0, width, height), Qt::AlignCenter, caption);
    return pixmap;
}

} // namespace

QPixmap DialogButtonPicture(const QString& caption, bool enabled) {
    return CaptionButton(115, 28, caption, enabled);
}

QPixmap AnswerButtonPicture(bool enabled) {
    return CaptionButton(150, 34, QString::fromUtf8("Принять ответ"), enabled);
}

} // namespace ui
