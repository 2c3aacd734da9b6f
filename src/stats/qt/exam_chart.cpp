/*
 * Paints the exam result as two bar charts side by side, points on the left and time on the right.
 * SetRows stores the rows and asks for a repaint; paintEvent draws the frame and headings, picks
 * one row height and hands each half to its own method. Both halves walk the rows in the same
 * order with that height, so the codes written on the left also label the time bars.
 */
#include "stats/qt/exam_chart.h"

#include "platform/qt/qt_text.h"
#include "platform/text.h"

#include <QPainter>
#include <algorithm>

namespace {

const QColor kEarnedColor(0, 150, 60);
const QColor kAvailableColor(200, 225, 205);
const QColor kTimeColor(60, 110, 200);
constexpr int kCodeWidth = 36;
constexpr int kTitleHeight = 22;
constexpr int kMaxBarHeight = 20;

using platform::qt::Utf;

} // namespace

TExamChart::TExamChart(QWidget* parent) : QWidget(parent) { setObjectName("ExamChart"); }

void TExamChart::SetRows(std::vector<TExamChartRow> rows) {
    Rows_ = std::move(rows);
    update();
}

void TExamChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (Rows_.empty()) {
        painter.setPen(QColor(150, 150, 150));
        painter.setFont(QFont("Arial", 9));
        painter.drawText(rect(), Qt::AlignCenter, QString::fromUtf8("Ответов пока нет"));
        return;
    }
    const int half = width() / 2;
    // Ten rows in a height of 200 get (200 - 22 - 8) / 10 = 17 pixels each; five would get 34 and
    // are held to 20. The empty case has returned above, so the division has a divisor.
    const int rowHeight = std::min(kMaxBarHeight, (height() - kTitleHeight - 8) / static_cast<int>(Rows_.size()));
    // Below two pixels the rows would run together, so only the frame remains.
    if (rowHeight < 2) return;
    painter.setFont(QFont("Arial", 9, QFont::Bold));
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 4, half, kTitleHeight - 6), Qt::AlignCenter, QString::fromUtf8("Баллы"));
    painter.drawText(QRect(half, 4, width() - half, kTitleHeight - 6), Qt::AlignCenter, QString::fromUtf8("Время"));
    painter.setFont(QFont("Arial", std::clamp(rowHeight / 2, 5, 9)));
    DrawPoints(painter, QRect(0, kTitleHeight, half, height() - kTitleHeight), rowHeight);
    DrawTimes(painter, QRect(half, kTitleHeight, width() - half, height() - kTitleHeight), rowHeight);
}

void TExamChart::DrawPoints(QPainter& painter, const QRect& area, int rowHeight) const {
    // Starting at 1 keeps the division valid when all points are 0 and lets the -1 of an unknown
    // maximum drop out. All rows share this scale, so bars compare between tasks.
    std::int64_t most = 1;
    for (const TExamChartRow& row : Rows_) most = std::max<std::int64_t>({most, row.Earned, row.Available});
    const int barSpace = area.width() - kCodeWidth - 12;
    int y = area.top();
    for (const TExamChartRow& row : Rows_) {
        painter.setPen(QColor(0, 0, 160));
        painter.drawText(QRect(area.left() + 6, y, kCodeWidth, rowHeight), Qt::AlignVCenter | Qt::AlignLeft, Utf(row.Code));
        const int left = area.left() + kCodeWidth + 6, top = y + 2, h = std::max(1, rowHeight - 4);
        if (row.Available > 0) {
            // In a space of 200 with most at 12, a row with 3 of 6 points gets a pale bar of 100
            // and a green one of 50. The product is 64 bits wide so that large values do not
            // overflow.
            const int available = static_cast<int>(barSpace * std::int64_t(row.Available) / most);
            painter.fillRect(left, top, available, h, kAvailableColor);
        }
        // Drawn after the pale bar, whose visible rest is the points missed.
        painter.fillRect(left, top, static_cast<int>(barSpace * std::max<std::int64_t>(0, row.Earned) / most), h,
                         kEarnedColor);
        y += rowHeight;
    }
}

void TExamChart::DrawTimes(QPainter& painter, const QRect& area, int rowHeight) const {
    std::int64_t most = 1;
    for (const TExamChartRow& row : Rows_) most = std::max<std::int64_t>(most, row.Seconds);
    const int barSpace = area.width() - 12;
    int y = area.top();
    for (const TExamChartRow& row : Rows_) {
        // The longest time fills the space, and a negative one draws nothing.
        const int bar = static_cast<int>(barSpace * std::max<std::int64_t>(0, row.Seconds) / most);
        painter.fillRect(area.left() + 4, y + 2, bar, std::max(1, rowHeight - 4), kTimeColor);
        y += rowHeight;
    }
    painter.setPen(QColor(200, 200, 200));
    painter.drawLine(area.left(), area.top(), area.left(), area.bottom());
}
