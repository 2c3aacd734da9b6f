/*
 * Paints the day-by-day history as stacked bars, right answers below wrong ones, over a numbered
 * grid. SetDays stores the list and requests a repaint; paintEvent asks ShownDays for the tail
 * that fits the current width, so resizing changes how many days appear. Days are expected oldest
 * first, since the end of the list is what gets drawn.
 */
#include "stats/qt/stat_history_chart.h"

#include "stats/qt/chart_parts.h"

#include <QDate>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int kTop = 22;         // below the title and the legend
constexpr int kScaleWidth = 34;  // the numbers of the scale at the left
constexpr int kDateHeight = 16;  // the dates under the bars
constexpr int kPercentHeight = 13;
constexpr int kSlotWidth = 44;   // one day: its bar and the gap beside it

} // namespace

TStatHistoryChart::TStatHistoryChart(QWidget* parent) : QWidget(parent) { setObjectName("StatHistoryChart"); }

void TStatHistoryChart::SetDays(std::vector<TProgressHistory::TDay> days) {
    Days_ = std::move(days);
    update();
}

std::vector<TProgressHistory::TDay> TStatHistoryChart::ShownDays() const {
    // A width of 400 gives (400 - 34 - 10) / 44 = 8 days. At least one is kept, which also stops a
    // very narrow widget from producing a negative count before the cast.
    const std::size_t fit = static_cast<std::size_t>(std::max(1, (width() - kScaleWidth - 10) / kSlotWidth));
    // Limiting the count to the list's size keeps the start iterator from passing the beginning.
    return {Days_.end() - static_cast<std::ptrdiff_t>(std::min(fit, Days_.size())), Days_.end()};
}

void TStatHistoryChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    chart::DrawHead(painter, rect(), QString::fromUtf8("По дням"));
    const std::vector<TProgressHistory::TDay> days = ShownDays();
    if (days.empty()) {
        chart::DrawEmpty(painter, rect(), QString::fromUtf8("Истории ответов пока нет"));
        return;
    }
    // Starting at 1 gives Scale a positive maximum even if the shown days hold no answers; top is
    // a divisor below.
    int most = 1;
    for (const auto& day : days) most = std::max(most, day.Right + day.Wrong);
    const auto [step, top] = chart::Scale(most);
    const int base = height() - kDateHeight - 4;
    const int barsTop = kTop + kPercentHeight;
    const int space = base - barsTop;

    painter.setFont(chart::Font(7));
    for (int value = 0; value <= top; value += step) {
        // At a height of 200 base is 180 and space is 145, so with top 10 the line for 5 lies at
        // 180 - 72 = 108.
        const int y = base - space * value / top;
        painter.setPen(QColor(225, 225, 225));
        painter.drawLine(kScaleWidth, y, width() - 6, y);
        painter.setPen(QColor(90, 90, 90));
        painter.drawText(QRect(2, y - 8, kScaleWidth - 6, 16), Qt::AlignVCenter | Qt::AlignRight, QString::number(value));
    }
    int x = kScaleWidth + 8;
    for (const auto& day : days) {
        // With the same sizes, 6 right and 2 wrong give heights 87 and 29: green spans 93 to 180,
        // the wrong part 64 to 93, and the percentage sits above 64.
        const int right = space * day.Right / top, wrong = space * day.Wrong / top;
        const int barWidth = kSlotWidth - 14;
        painter.fillRect(x, base - right, barWidth, right, chart::kRight);
        painter.fillRect(x, base - right - wrong, barWidth, wrong, chart::kWrong);
        painter.setPen(Qt::black);
        painter.setFont(chart::Font(7));
        // Starting 7 left of the bar centres the 44-wide texts on the 30-wide bar: for x = 42 both
        // centres are at 57.
        const QRect slot(x - 7, 0, kSlotWidth, 0);
        painter.drawText(QRect(slot.left(), base - right - wrong - kPercentHeight, kSlotWidth, kPercentHeight),
                         Qt::AlignCenter, chart::Percent(day.Right, day.Wrong));
        // A date that is not in ISO form parses as invalid and is drawn as empty text; its bar
        // still appears.
        const QDate date = QDate::fromString(QString::fromStdString(day.Date), Qt::ISODate);
        painter.drawText(QRect(slot.left(), base + 2, kSlotWidth, kDateHeight), Qt::AlignCenter,
                         date.toString(QStringLiteral("dd.MM")));
        x += kSlotWidth;
    }
}
