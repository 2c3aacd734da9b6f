/*
 * Draws the parts the charts have in common and works out their scale and percentages. DrawHead
 * paints the background first and so must come before a chart's own drawing; it leaves its own pen
 * and font set on the painter.
 */
#include "stats/qt/chart_parts.h"

#include <QPainter>

namespace chart {

QFont Font(int points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

namespace {

// Works from the right edge leftwards: the measured width of the last word fixes its box, and that
// box fixes where the other word must end.
void DrawLegend(QPainter& painter, const QRect& line) {
    painter.setFont(Font(8));
    const QFontMetrics metrics(painter.font());
    const QString right = QString::fromUtf8("верно"), wrong = QString::fromUtf8("неверно");
    const int box = 9, gap = 4;
    int x = line.right() - (box + gap + metrics.horizontalAdvance(wrong));
    const int top = line.top() + (line.height() - box) / 2;
    painter.fillRect(x, top, box, box, kWrong);
    painter.setPen(Qt::black);
    painter.drawText(QRect(x + box + gap, line.top(), line.right(), line.height()), Qt::AlignVCenter, wrong);
    x -= 2 * gap + box + metrics.horizontalAdvance(right) + gap;
    painter.fillRect(x, top, box, box, kRight);
    painter.drawText(QRect(x + box + gap, line.top(), line.right(), line.height()), Qt::AlignVCenter, right);
}

} // namespace

void DrawHead(QPainter& painter, const QRect& area, const QString& title) {
    painter.fillRect(area, Qt::white);
    painter.setPen(QColor(160, 160, 160));
    // One pixel less each way, since drawRect's outline reaches one pixel past the rectangle's
    // width and height.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.setFont(Font(9, true));
    painter.drawText(area.adjusted(6, 3, -6, 0), Qt::AlignLeft | Qt::AlignTop, title);
    DrawLegend(painter, QRect(area.left(), area.top() + 3, area.width() - 6, 14));
}

void DrawEmpty(QPainter& painter, const QRect& area, const QString& note) {
    painter.setPen(QColor(150, 150, 150));
    painter.setFont(Font(9));
    painter.drawText(area, Qt::AlignCenter, note);
}

// Tries 1, 2, 5, 10, 20 and so on until four steps cover most, then rounds most up to a whole
// step. For 23, steps 1, 2 and 5 reach 4, 8 and 20, so the step is 10 and the top 30. Pass at
// least 1: zero gives a top of 0, and TStatChart divides by the top.
TScale Scale(int most) {
    for (int power = 1;; power *= 10)
        for (int factor : {1, 2, 5}) {
            const int step = factor * power;
            if (step * 4 >= most) return {step, (most + step - 1) / step * step};
        }
}

QString Percent(int right, int wrong) {
    const int all = right + wrong;
    if (all <= 0) return {};
    return QStringLiteral("%1 %").arg(qRound(100.0 * right / all));
}

} // namespace chart
