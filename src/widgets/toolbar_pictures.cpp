/*
 * Draws the toolbar and tab pictures as vector shapes. ToolbarPicture scales its painter so that
 * the tile and the glyph on top can use a 36-unit square at either size. Each glyph function sets
 * its own pen and brush, as the painter arrives with whatever the step before left in it. Some
 * glyphs build on others: the new task and training pictures start from the sheet, the new exam
 * picture from the clock. TabPicture works unscaled in 18 x 18 pixels and shares only the
 * letter-in-circle helper.
 */
#include "widgets/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace ui {
namespace {

const QColor kInk(24, 52, 110);

// A rounded tile; the glyph is drawn in a 36-unit square on top of it.
void DrawTile(QPainter& p, bool highlighted) {
    QLinearGradient fill(0, 0, 0, 36);
    if (highlighted) {
        fill.setColorAt(0, QColor(255, 252, 232));
        fill.setColorAt(1, QColor(255, 214, 130));
    } else {
        fill.setColorAt(0, QColor(255, 255, 255));
        fill.setColorAt(1, QColor(186, 214, 244));
    }
    p.setPen(QPen(highlighted ? QColor(196, 132, 30) : QColor(96, 132, 186), 1.2));
    p.setBrush(fill);
    // Leaves a margin of 1 unit, enough for the outer half of the 1.2-unit pen.
    p.drawRoundedRect(QRectF(1, 1, 34, 34), 7, 7);
}

void DrawChooseTopic(QPainter& p) {
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
    // Each pair is the x and y of a node: a parent and two children set 6 units further right.
    const int rows[3][2] = {{8, 9}, {14, 17}, {14, 25}};
    // The trunk and branches go first, so that the squares cover their ends. The branches at 17
    // and 25 must match the children's y above.
    p.drawLine(10, 12, 10, 25);
    p.drawLine(10, 17, 14, 17);
    p.drawLine(10, 25, 14, 25);
    for (const auto& row : rows) {
        p.setBrush(QColor(232, 120, 40));
        p.setPen(Qt::NoPen);
        // Centres a 5-unit square on the node: (8, 9) covers 6 to 11 across and 7 to 12 down.
        p.drawRect(row[0] - 2, row[1] - 2, 5, 5);
        // The square needed no pen, so the line's pen is set again on each turn.
        p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(row[0] + 6, row[1], 29, row[1]);
    }
}

// The outline cuts off the top right corner from (22, 6) to (27, 11); the two lines at the end
// draw the folded flap there.
void DrawSheet(QPainter& p) {
    QPainterPath sheet;
    sheet.moveTo(9, 6);
    sheet.lineTo(22, 6);
    sheet.lineTo(27, 11);
    sheet.lineTo(27, 30);
    sheet.lineTo(9, 30);
    sheet.closeSubpath();
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.drawLine(22, 6, 22, 11);
    p.drawLine(22, 11, 27, 11);
}

void DrawNewTask(QPainter& p) {
    DrawSheet(p);
    p.setPen(QPen(QColor(120, 140, 170), 1.2));
    for (int y = 14; y <= 20; y += 3) p.drawLine(12, y, 22, y);
    // The plus comes last and lies over the sheet's lower right corner.
    p.setPen(QPen(QColor(30, 150, 60), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(24, 20, 24, 30);
    p.drawLine(19, 25, 29, 25);
}

void DrawStatistics(QPainter& p) {
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(7, 29, 29, 29);
    const QColor colours[3] = {QColor(70, 120, 210), QColor(40, 160, 90), QColor(235, 130, 40)};
    const int heights[3] = {10, 18, 14};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(colours[i]);
        p.drawRect(9 + i * 7, 29 - heights[i], 5, heights[i]);
    }
}

void DrawSettings(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.save();
    p.translate(18, 18);
    // The same tooth is drawn above the centre eight times, turning 45 degrees after each, which
    // adds up to a full circle.
    for (int i = 0; i < 8; ++i) {
        p.drawRect(QRectF(-2.5, -12, 5, 6));
        p.rotate(45);
    }
    // The disc has to follow the teeth: its radius of 8.5 covers their inner ends, which start 6
    // units from the centre. The pale disc then makes the hole.
    p.drawEllipse(QPointF(0, 0), 8.5, 8.5);
    p.setBrush(QColor(232, 240, 250));
    p.drawEllipse(QPointF(0, 0), 3.5, 3.5);
    p.restore();
}

// Painted from back to front: the body hides the lower edge of the paper going in, and the printed
// sheet overlaps the body from 21 down.
void DrawPrint(QPainter& p) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(12, 6, 12, 9);
    p.setBrush(QColor(120, 140, 170));
    p.drawRoundedRect(QRectF(7, 14, 22, 10), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(11, 21, 14, 9);
    p.setPen(QPen(QColor(120, 140, 170), 1));
    p.drawLine(13, 25, 23, 25);
    p.drawLine(13, 27, 21, 27);
}

void DrawExam(QPainter& p) {
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(18, 20), 10, 10);
    p.setBrush(kInk);
    p.drawRect(16, 6, 4, 3);
    // Both hands start at the dial's centre (18, 20), so moving the dial means moving them too.
    p.setPen(QPen(QColor(200, 40, 40), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(18, 20, 18, 13);
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(18, 20, 23, 22);
}

// A white bold letter on a filled circle of the given centre and radius.
void DrawLetterInCircle(QPainter& p, const QString& letter, const QColor& colour, QPointF centre = {18, 18},
                        qreal radius = 12, int letterPixels = 18) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(letterPixels);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    // The text box is the circle's bounding square, so centring in it centres the letter on the
    // circle whatever the radius.
    p.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter, letter);
}

// The exam clock with a green "+": a fresh exam.
void DrawNewExam(QPainter& p) {
    DrawExam(p);
    // Centre 28 and radius 7 reach to 35, the tile's right and bottom edge, so a larger badge
    // would stick out.
    DrawLetterInCircle(p, QStringLiteral("+"), QColor(40, 160, 90), {28, 28}, 7, 13);
}

// The task sheet with a pencil stroke: back to practising.
void DrawTraining(QPainter& p) {
    DrawSheet(p);
    p.setPen(QPen(QColor(40, 160, 90), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(13, 19, 17, 24);
    p.drawLine(17, 24, 25, 13);
}

void DrawExit(QPainter& p) {
    p.setPen(QPen(kInk, 1.8));
    p.setBrush(QColor(170, 120, 80));
    p.drawRect(8, 7, 12, 23);
    p.setBrush(QColor(250, 220, 120));
    p.drawEllipse(QPointF(17, 19), 1.3, 1.3);
    p.setPen(QPen(QColor(200, 40, 40), 3, Qt::SolidLine, Qt::RoundCap));
    // The arrow starts at the door's right edge, x = 20, and its two head strokes meet at the tip
    // (30, 18).
    p.drawLine(20, 18, 30, 18);
    p.drawLine(30, 18, 26, 14);
    p.drawLine(30, 18, 26, 22);
}

void DrawGlyph(QPainter& p, TToolbarPicture picture) {
    // A new picture kind needs its own case here; without one only the bare tile is drawn.
    switch (picture) {
    case TToolbarPicture::ChooseTopic: DrawChooseTopic(p); break;
    case TToolbarPicture::NewTask: DrawNewTask(p); break;
    case TToolbarPicture::Statistics: DrawStatistics(p); break;
    case TToolbarPicture::Settings: DrawSettings(p); break;
    case TToolbarPicture::Print: DrawPrint(p); break;
    case TToolbarPicture::Exam: DrawExam(p); break;
    case TToolbarPicture::NewExam: DrawNewExam(p); break;
    case TToolbarPicture::Training: DrawTraining(p); break;
    case TToolbarPicture::Help: DrawLetterInCircle(p, QStringLiteral("?"), QColor(40, 110, 200)); break;
    case TToolbarPicture::About: DrawLetterInCircle(p, QStringLiteral("i"), QColor(40, 150, 120)); break;
    case TToolbarPicture::Exit: DrawExit(p); break;
    }
}

} // namespace

QPixmap ToolbarPicture(TToolbarPicture picture, bool highlighted) {
    const int size = kToolbarPictureSize + (highlighted ? kHighlightGrowth : 0);
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 36 units onto the real size: 1 for a normal picture, 39 / 36 for a highlighted one,
    // so the strokes grow along with the shapes.
    p.scale(size / 36.0, size / 36.0);
    DrawTile(p, highlighted);
    DrawGlyph(p, picture);
    return pixmap;
}

QPixmap TabPicture(int index) {
    // An odd index is the selected form and index / 2 picks the shape: 3 is the selected tick, 4
    // the unselected question mark.
    const bool selected = index % 2 == 1;
    const QColor colour = selected ? QColor(30, 90, 190) : QColor(150, 156, 166);
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (index / 2) {
    case 0: // answer: a pencil
        p.setBrush(selected ? QColor(250, 200, 80) : QColor(220, 220, 220));
        p.drawPolygon(QPolygonF({QPointF(4, 14), QPointF(13, 3), QPointF(16, 6), QPointF(7, 16), QPointF(3, 17)}));
        break;
    case 1: // solution: a tick
        // Replaces the common pen with a thicker one, green only when selected; the unselected
        // tick keeps the grey.
        p.setPen(QPen(selected ? QColor(30, 150, 60) : colour, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 9), QPointF(7, 14));
        p.drawLine(QPointF(7, 14), QPointF(15, 3));
        break;
    default: { // help: a question mark
        DrawLetterInCircle(p, QStringLiteral("?"), colour, {9, 9}, 8, 12);
        break;
    }
    }
    return pixmap;
}

} // namespace ui
