#pragma once
#include <QColor>
#include <QFont>
#include <QRect>

class QPainter;

// What the statistics charts share: the colours of right and wrong, the
// frame with its title, the legend and a scale line.
namespace chart {

inline const QColor kRight(0, 150, 60);
inline const QColor kWrong(210, 40, 40);

QFont Font(int points, bool bold = false);
// White with a grey frame, the title at the top left and the legend
// "■ верно ■ неверно" at the top right.
void DrawHead(QPainter& painter, const QRect& area, const QString& title);
// The grey note of a chart with nothing to show.
void DrawEmpty(QPainter& painter, const QRect& area, const QString& note);

// A scale up to at least most: a step of 1, 2 or 5 times a power of ten,
// at most four steps, and the top mark.
struct TScale {
    int Step = 1;
    int Top = 1;
};
TScale Scale(int most);
// "75 %", right share of all answers; empty when there are none.
QString Percent(int right, int wrong);

} // namespace chart
