/*
 * Turns a text of drawing commands into a transparent picture. DrawFigure strips comments, reads
 * the command word of each line and hands the rest to Run, which checks the values and paints.
 * Pen, font size and painter sit in one state that carries over from line to line, so a command
 * affects those after it. A size line must come before the first drawing command, while pen and
 * font may precede it. Errors end the drawing as a TError with the line number.
 */
#include "tools/figure.h"

#include "platform/error.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <sstream>
#include <vector>

namespace {

// Painter is declared after Picture so that it is destroyed first, also when an error unwinds the
// state: a QPainter must not outlive the image it paints on.
struct TFigureState {
    QImage Picture;
    std::unique_ptr<QPainter> Painter;
    QPen Pen{QColor(0, 0, 128), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
    int FontSize = 20;
};

// Reading ends at the first token that is not a number, so "10 20 x 5" gives {10, 20}. The callers
// judge the line by the count alone.
std::vector<double> Numbers(std::istringstream& in) {
    std::vector<double> values;
    for (double v; in >> v;) values.push_back(v);
    return values;
}

// The message has no line number, since the line is not known here; DrawFigure adds it.
QPainter& Painter(TFigureState& s) {
    if (!s.Painter) throw TError("no size before the first drawing");
    return *s.Painter;
}

// DrawFigure recognises finished messages by the "line " in front, so the two must change
// together.
void Fail(int line, const std::string& what) { throw TError("line " + std::to_string(line) + ": " + what); }

void Expect(bool ok, int line, const std::string& command) {
    if (!ok) Fail(line, "wrong number of values for " + command);
}

// {1, 2, 3, 4} becomes (1, 2), (3, 4). Run checks for an even count first, as an odd last value
// would be dropped.
QPolygonF Points(const std::vector<double>& v) {
    QPolygonF points;
    for (std::size_t i = 0; i + 1 < v.size(); i += 2) points << QPointF(v[i], v[i + 1]);
    return points;
}

// The pen is taken by value, so the state's own pen stays solid. Qt measures dashes in pen widths:
// at width 2 the pattern is 8 pixels on and 6 off.
QPen Dashed(QPen pen) {
    pen.setDashPattern({4, 3});
    return pen;
}

void DrawArc(TFigureState& s, const std::vector<double>& v, const QPen& pen) {
    QPainter& p = Painter(s);
    p.setPen(pen);
    // A dot leaves its filling brush in the painter, and without this reset the arc's path would
    // be filled.
    p.setBrush(Qt::NoBrush);
    // Centre (50, 40) with radii 30 and 20 gives the box from (20, 20), 60 wide and 40 high.
    const QRectF box(v[0] - v[2], v[1] - v[3], 2 * v[2], 2 * v[3]);
    QPainterPath path;
    // arcTo joins the current point to the start of the arc with a line, so the path is first
    // moved to that start.
    path.arcMoveTo(box, v[4]);
    path.arcTo(box, v[4], v[5]);
    p.drawPath(path);
}

// The small square of a right angle: its corners along both directions.
void DrawRightMark(TFigureState& s, const std::vector<double>& v) {
    const QPointF at(v[0], v[1]);
    // Gives the step from the vertex towards (x, y) with the side as its length: from (0, 0)
    // towards (30, 40) with side 10 it is (6, 8). A target equal to the vertex gives a zero step
    // instead of a division by zero.
    const auto unit = [&](double x, double y) {
        const QPointF d(x - at.x(), y - at.y());
        const double length = std::hypot(d.x(), d.y());
        return length > 0 ? d / length * v[6] : QPointF();
    };
    const QPointF a = unit(v[2], v[3]), b = unit(v[4], v[5]);
    QPainter& p = Painter(s);
    QPen pen = s.Pen;
    // The mark is drawn at half the pen width but not below 1: 3 becomes 1.5, and 1 stays 1.
    pen.setWidthF(std::max(1.0, s.Pen.widthF() / 2));
    p.setPen(pen);
    // With steps (10, 0) and (0, 10) the line runs (10, 0), (10, 10), (0, 10) from the vertex; the
    // two sides on the legs are not drawn.
    p.drawPolyline(QPolygonF({at + a, at + a + b, at + b}));
}

void Run(TFigureState& s, const std::string& command, std::istringstream& in, int line) {
    // Labels are handled before Numbers reads the stream, because their tail is text and may
    // itself contain digits.
    if (command == "label") {
        double x = 0, y = 0;
        in >> x >> y;
        std::string text;
        std::getline(in >> std::ws, text);
        // Bad coordinates put the stream in a failed state, so getline leaves the text empty; a
        // missing text fails too. Both are rejected here.
        Expect(!in.fail() || !text.empty(), line, command);
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPixelSize(s.FontSize);
        font.setItalic(true);
        QPainter& p = Painter(s);
        p.setFont(font);
        p.setPen(QColor(0, 0, 0));
        // drawText takes the baseline, so the ascent is added to make y the top of the label.
        p.drawText(QPointF(x, y + QFontMetricsF(font).ascent()), QString::fromStdString(text));
        return;
    }
    const std::vector<double> v = Numbers(in);
    if (command == "size") {
        Expect(v.size() == 2 && v[0] > 0 && v[1] > 0 && v[0] <= 2000 && v[1] <= 2000, line, command);
        // The old painter must go before its picture is replaced. A second size line thus starts
        // an empty picture but keeps pen and font.
        s.Painter.reset();
        // Transparent, so the view's background shows round the drawing.
        s.Picture = QImage(static_cast<int>(v[0]), static_cast<int>(v[1]), QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels until it is filled.
        s.Picture.fill(Qt::transparent);
        s.Painter = std::make_unique<QPainter>(&s.Picture);
        s.Painter->setRenderHint(QPainter::Antialiasing);
        s.Painter->setRenderHint(QPainter::TextAntialiasing);
    } else if (command == "pen") {
        // With one value the colour stays as it was; only the width changes.
        Expect(v.size() == 1 || v.size() == 4, line, command);
        s.Pen.setWidthF(v[0]);
        if (v.size() == 4) s.Pen.setColor(QColor(int(v[1]), int(v[2]), int(v[3])));
    } else if (command == "font") {
        Expect(v.size() == 1 && v[0] > 0, line, command);
        s.FontSize = static_cast<int>(v[0]);
    } else if (command == "line" || command == "dashed" || command == "polygon") {
        Expect(v.size() >= 4 && v.size() % 2 == 0, line, command);
        QPainter& p = Painter(s);
        p.setPen(command == "dashed" ? Dashed(s.Pen) : s.Pen);
        p.setBrush(Qt::NoBrush);
        if (command == "polygon") p.drawPolygon(Points(v));
        else p.drawPolyline(Points(v));
    } else if (command == "ellipse") {
        Expect(v.size() == 4, line, command);
        QPainter& p = Painter(s);
        p.setPen(s.Pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(v[0], v[1]), v[2], v[3]);
    } else if (command == "arc" || command == "dashedarc") {
        Expect(v.size() == 6, line, command);
        DrawArc(s, v, command == "arc" ? s.Pen : Dashed(s.Pen));
    } else if (command == "right") {
        Expect(v.size() == 7, line, command);
        DrawRightMark(s, v);
    } else if (command == "dot") {
        Expect(v.size() == 2, line, command);
        QPainter& p = Painter(s);
        p.setPen(Qt::NoPen);
        p.setBrush(s.Pen.color());
        // The radius grows with the pen: width 2 gives 3.5.
        p.drawEllipse(QPointF(v[0], v[1]), s.Pen.widthF() + 1.5, s.Pen.widthF() + 1.5);
    } else {
        Fail(line, "unknown command " + command);
    }
}

} // namespace

QImage DrawFigure(const std::string& utf8Source) {
    TFigureState state;
    std::istringstream lines(utf8Source);
    int number = 0;
    for (std::string text; std::getline(lines, text);) {
        ++number;
        // The cut is made at the first '#' anywhere in the line, so a label cannot contain one.
        if (const auto hash = text.find('#'); hash != std::string::npos) text.resize(hash);
        std::istringstream in(text);
        std::string command;
        if (!(in >> command)) continue;
        try {
            Run(state, command, in, number);
        } catch (const TError& error) {
            if (error.Message().rfind("line ", 0) == 0) throw;
            Fail(number, error.Message());
        }
    }
    if (!state.Painter) throw TError("no size given");
    // Painting has to be finished before the picture is handed out.
    state.Painter.reset();
    return state.Picture;
}
