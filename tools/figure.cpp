/*
 * Draws a figure from its text source into a transparent image. The source is parsed into
 * commands, which run in order on one shared state of image, painter, pen and font size. "size"
 * creates the image and its painter, so it has to come before anything that draws; "pen" and
 * "font" only change the state for the commands after them.
 */
#include "tools/figure.h"

#include "tools/figure_source.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <vector>

namespace {

// Painter is declared after Picture and so destroyed first; a QPainter must not outlive the image
// it paints on.
struct TFigureState {
    QImage Picture;
    std::unique_ptr<QPainter> Painter;
    QPen Pen{QColor(0, 0, 128), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
    int FontSize = 20;
};

QPainter& Painter(TFigureState& s) { return *s.Painter; }

QPolygonF Points(const std::vector<double>& v) {
    QPolygonF points;
    // Takes the values in pairs; an odd last one is dropped, so 1, 2, 3 gives the single point (1,
    // 2).
    for (std::size_t i = 0; i + 1 < v.size(); i += 2) points << QPointF(v[i], v[i + 1]);
    return points;
}

// Works on a copy, so the state's pen stays solid. Qt measures dashes in pen widths: at width 2
// they are 8 pixels long with gaps of 6.
QPen Dashed(QPen pen) {
    pen.setDashPattern({4, 3});
    return pen;
}

void DrawArc(TFigureState& s, const std::vector<double>& v, const QPen& pen) {
    QPainter& p = Painter(s);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Values are centre, two radii, start angle and sweep in degrees. Centre (50, 50) with radii
    // 20 and 10 gives a box at (30, 40), 40 by 20.
    const QRectF box(v[0] - v[2], v[1] - v[3], 2 * v[2], 2 * v[3]);
    QPainterPath path;
    // Without this move the path would begin with a line from the origin to the arc.
    path.arcMoveTo(box, v[4]);
    path.arcTo(box, v[4], v[5]);
    p.drawPath(path);
}

// The small square of a right angle: its corners along both directions.
void DrawRightMark(TFigureState& s, const std::vector<double>& v) {
    const QPointF at(v[0], v[1]);
    // Gives a vector of length v[6] from the corner towards a point. From (0, 0) towards (30, 40)
    // with length 10 it is (6, 8). A point equal to the corner gives a zero vector, avoiding
    // division by zero.
    const auto unit = [&](double x, double y) {
        const QPointF d(x - at.x(), y - at.y());
        const double length = std::hypot(d.x(), d.y());
        return length > 0 ? d / length * v[6] : QPointF();
    };
    const QPointF a = unit(v[2], v[3]), b = unit(v[4], v[5]);
    QPainter& p = Painter(s);
    QPen pen = s.Pen;
    pen.setWidthF(std::max(1.0, s.Pen.widthF() / 2));
    p.setPen(pen);
    // Only the two outer sides are drawn; the arms of the angle close the square.
    p.drawPolyline(QPolygonF({at + a, at + a + b, at + b}));
}

void Run(TFigureState& s, const TFigureCommand& command) {
    const std::string& name = command.Name;
    const std::vector<double>& v = command.Values;
    if (name == "label") {
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPixelSize(s.FontSize);
        font.setItalic(true);
        QPainter& p = Painter(s);
        p.setFont(font);
        p.setPen(QColor(0, 0, 0));
        // drawText places the baseline, so the ascent is added to make v[1] the top of the text.
        p.drawText(QPointF(v[0], v[1] + QFontMetricsF(font).ascent()), QString::fromStdString(command.Text));
    } else if (name == "size") {
        // The old painter must end before its image is replaced.
        s.Painter.reset();
        // Transparent, so the view's background shows round the drawing.
        s.Picture = QImage(static_cast<int>(v[0]), static_cast<int>(v[1]), QImage::Format_ARGB32_Premultiplied);
        s.Picture.fill(Qt::transparent);
        s.Painter = std::make_unique<QPainter>(&s.Picture);
        s.Painter->setRenderHint(QPainter::Antialiasing);
        s.Painter->setRenderHint(QPainter::TextAntialiasing);
    } else if (name == "pen") {
        s.Pen.setWidthF(v[0]);
        // A width alone keeps the current colour.
        if (v.size() == 4) s.Pen.setColor(QColor(int(v[1]), int(v[2]), int(v[3])));
    } else if (name == "font") {
        s.FontSize = static_cast<int>(v[0]);
    } else if (name == "line" || name == "dashed" || name == "polygon") {
        QPainter& p = Painter(s);
        p.setPen(name == "dashed" ? Dashed(s.Pen) : s.Pen);
        p.setBrush(Qt::NoBrush);
        if (name == "polygon") p.drawPolygon(Points(v));
        else p.drawPolyline(Points(v));
    } else if (name == "ellipse") {
        QPainter& p = Painter(s);
        p.setPen(s.Pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(v[0], v[1]), v[2], v[3]);
    } else if (name == "arc" || name == "dashedarc") {
        DrawArc(s, v, name == "arc" ? s.Pen : Dashed(s.Pen));
    } else if (name == "right") {
        DrawRightMark(s, v);
    } else if (name == "dot") {
        QPainter& p = Painter(s);
        p.setPen(Qt::NoPen);
        p.setBrush(s.Pen.color());
        // The radius grows with the pen: width 2 gives 3.5.
        p.drawEllipse(QPointF(v[0], v[1]), s.Pen.widthF() + 1.5, s.Pen.widthF() + 1.5);
    }
}

} // namespace

// The source is read whole first, so a bad line draws nothing.
QImage DrawFigure(const std::string& utf8Source) {
    TFigureState state;
    for (const TFigureCommand& command : ParseFigure(utf8Source)) Run(state, command);
    // Ends painting before the image is handed out; without a "size" command it is a null image.
    state.Painter.reset();
    return state.Picture;
}
