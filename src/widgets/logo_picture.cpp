/*
 * Draws the start-up picture and the small stage pictures of the logo window. LogoPicture lays the
 * toolbar gradient down first, then the frame and the title, and adds the orbit only for the full
 * form. The helpers draw with the caller's painter in coordinates fixed for a 500 x 500 picture,
 * so a change of size means changing them too.
 */
#include "widgets/pictures.h"

#include "widgets/gradient.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace ui {
namespace {

// top is the upper edge of a block 110 pixels high: 80 for the name and 30 for the line below it.
void DrawTitle(QPainter& p, int top) {
    QFont title(QStringLiteral("Liberation Serif"));
    title.setPixelSize(64);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(24, 52, 110));
    p.drawText(QRect(0, top, 500, 80), Qt::AlignCenter, QString::fromUtf8("Орбелин"));
    QFont line(QStringLiteral("Liberation Sans"));
    line.setPixelSize(20);
    p.setFont(line);
    p.setPen(QColor(70, 90, 130));
    p.drawText(QRect(0, top + 80, 500, 30), Qt::AlignCenter,
               QString::fromUtf8("тренажёр для подготовки к экзамену"));
}

// An orbit with a body on it and a few signs of the subjects around.
void DrawOrbit(QPainter& p) {
    // The shift and the tilt hold only until restore; the signs further down are placed in plain
    // picture coordinates.
    p.save();
    p.translate(250, 330);
    p.rotate(-18);
    p.setPen(QPen(QColor(60, 110, 190, 170), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 170, 62);
    QRadialGradient sun(QPointF(-8, -8), 40);
    sun.setColorAt(0, QColor(255, 240, 170));
    sun.setColorAt(1, QColor(235, 140, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(0, 0), 34, 34);
    const double angle = 0.6;
    p.setBrush(QColor(40, 110, 200));
    // The same half-axes as the ellipse put the body on its line, here at about (140, 35) before
    // the tilt.
    p.drawEllipse(QPointF(170 * std::cos(angle), 62 * std::sin(angle)), 12, 12);
    p.restore();

    QFont signs(QStringLiteral("DejaVu Serif"));
    signs.setPixelSize(34);
    signs.setItalic(true);
    p.setFont(signs);
    p.setPen(QColor(24, 52, 110, 150));
    p.drawText(QPointF(60, 250), QString::fromUtf8("π"));
    p.drawText(QPointF(412, 232), QString::fromUtf8("∑"));
    p.drawText(QPointF(80, 440), QString::fromUtf8("√x"));
    p.drawText(QPointF(440, 392), QString::fromUtf8("∫"));
    p.drawText(QPointF(215, 465), QString::fromUtf8("Аа"));
}

} // namespace

QImage LogoPicture(bool full) {
    QImage picture = GradientPicture(500, 500, kToolbarGradientStart);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(QColor(96, 132, 186), 2));
    p.setBrush(Qt::NoBrush);
    // The 2-pixel pen is centred on this rectangle, so the frame fills the outermost 2 pixels and
    // is not cut off.
    p.drawRect(QRectF(1, 1, 498, 498));
    DrawTitle(p, full ? 50 : 170);
    if (full) DrawOrbit(p);
    return picture;
}

QPixmap LogoStagePicture(int index) {
    static const char* const kTexts[3] = {"Запуск", "Загрузка...", "Готово"};
    QPixmap pixmap(114, 40);
    pixmap.fill(QColor(245, 248, 252));
    QPainter p(&pixmap);
    p.setPen(QColor(96, 132, 186));
    // An outline drawn with a 1-pixel pen reaches one pixel past the given size, so 113 x 39
    // frames all of 114 x 40.
    p.drawRect(0, 0, 113, 39);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(15);
    p.setFont(font);
    p.setPen(QColor(24, 52, 110));
    // An index above 2 wraps round: 3 shows the first text again.
    p.drawText(QRect(0, 0, 114, 40), Qt::AlignCenter, QString::fromUtf8(kTexts[index % 3]));
    return pixmap;
}

} // namespace ui
