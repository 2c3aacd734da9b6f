/*
 * Paints one stacked bar per topic, right answers first and wrong ones after them, over a common
 * scale. The owner passes the rows together with their tops in this widget's coordinates, and each
 * call replaces the earlier data and asks for a repaint. Painting relies on nothing but that
 * stored data and the widget's size.
 */
#include "stats/qt/stat_chart.h"

#include "platform/qt/qt_text.h"
#include "platform/text.h"
#include "stats/qt/chart_parts.h"

#include <QPainter>
#include <algorithm>

using platform::qt::Utf;

namespace {

constexpr int kCodeWidth = 34;
constexpr int kPercentWidth = 40;
constexpr int kScaleHeight = 18;
// The rows of the table start below the column heads; the title and the
// legend use that band.
constexpr int kTitleBand = 20;

} // namespace

TStatChart::TStatChart(QWidget* parent) : QWidget(parent) { setObjectName("StatChart"); }

void TStatChart::SetRows(std::vector<TStatRow> rows, std::vector<int> tops, int rowHeight) {
    Rows_ = std::move(rows);
    Tops_ = std::move(tops);
    RowHeight_ = rowHeight;
    update();
}

void TStatChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    chart::DrawHead(painter, rect(), QString::fromUtf8("По темам"));
    if (Rows_.empty()) {
        chart::DrawEmpty(painter, rect(), QString::fromUtf8("Ответов пока нет"));
        return;
    }
    // Starting from 1 keeps the range above zero even when all counts are zero. Negative counts
    // are taken as zero, here and in the bars, so both agree.
    int most = 1;
    for (const TStatRow& row : Rows_) most = std::max(most, std::max(0, row.Right) + std::max(0, row.Wrong));
    const auto [step, top] = chart::Scale(most);
    // At a width of 300 the left edge is 42 and the bars get 300 - 42 - 40 - 6 = 212 pixels.
    const int left = kCodeWidth + 8, barSpace = width() - left - kPercentWidth - 6;
    const int scaleTop = height() - kScaleHeight;

    // The scale: a mark and its number at every step.
    painter.setFont(chart::Font(7));
    for (int value = 0; value <= top; value += step) {
        const int x = left + barSpace * value / top;
        painter.setPen(QColor(225, 225, 225));
        painter.drawLine(x, kTitleBand, x, scaleTop);
        painter.setPen(QColor(90, 90, 90));
        painter.drawText(QRect(x - 20, scaleTop, 40, kScaleHeight), Qt::AlignCenter, QString::number(value));
    }

    // Rows scrolled out of the table have tops outside the chart's band; the clip keeps them off
    // the title and the scale numbers.
    painter.setClipRect(QRect(1, kTitleBand, width() - 2, scaleTop - kTitleBand));
    for (std::size_t r = 0; r < Rows_.size() && r < Tops_.size(); ++r) {
        const TStatRow& row = Rows_[r];
        const int y = Tops_[r];
        const QRect line(0, y, width(), RowHeight_);
        painter.setPen(QColor(0, 0, 160));
        painter.setFont(chart::Font(8, true));
        painter.drawText(line.adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         Utf(row.Code));
        // With 212 pixels and a top of 10, 6 right and 2 wrong answers give 127 and 42 pixels.
        const int right = barSpace * std::max(0, row.Right) / top;
        const int wrong = barSpace * std::max(0, row.Wrong) / top;
        const int barTop = y + 3, barHeight = std::max(1, RowHeight_ - 6);
        painter.fillRect(left, barTop, right, barHeight, chart::kRight);
        painter.fillRect(left + right, barTop, wrong, barHeight, chart::kWrong);
        painter.setPen(Qt::black);
        painter.setFont(chart::Font(8));
        painter.drawText(QRect(width() - kPercentWidth - 4, y, kPercentWidth, RowHeight_), Qt::AlignVCenter | Qt::AlignRight,
                         chart::Percent(row.Right, row.Wrong));
    }
}
