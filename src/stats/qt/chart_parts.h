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
// White with a grey frame, the title at the top left.
void DrawFrame(QPainter& painter, const QRect& area, const QString& title);
// "■ верно ■ неверно" ending at the right edge of the line box.
void DrawLegend(QPainter& painter, const QRect& line);
// A rounded step for a scale up to most: 1, 2 or 5 times a power of ten,
// so that the scale has at most four marks.
int ScaleStep(int most);
// "75 %", right share of all answers; empty when there are none.
QString Percent(int right, int wrong);

} // namespace chart
