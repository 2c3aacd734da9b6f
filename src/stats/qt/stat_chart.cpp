#include "stats/qt/stat_chart.h"

#include "platform/text.h"

#include <QPainter>
#include <algorithm>

namespace {

const QColor kRightColor(0, 150, 60);
const QColor kWrongColor(210, 40, 40);
constexpr int kCodeWidth = 40;
constexpr int kTitleHeight = 26;
constexpr int kMaxBarHeight = 22;

} // namespace

TStatChart::TStatChart(QWidget* parent) : QWidget(parent) { setObjectName("StatChart"); }

void TStatChart::SetRows(std::vector<TStatRow> rows) {
    Rows_ = std::move(rows);
    update();
}

void TStatChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.setFont(QFont("Arial", 9, QFont::Bold));
    painter.drawText(QRect(0, 4, width(), kTitleHeight - 6), Qt::AlignCenter,
                     QString::fromUtf8("Верно и неверно по темам"));
    if (Rows_.empty()) {
        painter.setPen(QColor(150, 150, 150));
        painter.setFont(QFont("Arial", 9));
        painter.drawText(rect(), Qt::AlignCenter, QString::fromUtf8("Ответов пока нет"));
        return;
    }

    std::int64_t most = 1;
    for (const TStatRow& row : Rows_) most = std::max<std::int64_t>(most, std::int64_t(row.Right) + row.Wrong);
    const int rowHeight = std::min(kMaxBarHeight, (height() - kTitleHeight - 6) / static_cast<int>(Rows_.size()));
    const int barSpace = width() - kCodeWidth - 12;
    painter.setFont(QFont("Arial", std::clamp(rowHeight / 2, 5, 9)));
    int y = kTitleHeight;
    for (const TStatRow& row : Rows_) {
        if (rowHeight < 2) break;
        const QRect codeBox(6, y, kCodeWidth, rowHeight);
        painter.setPen(QColor(0, 0, 160));
        painter.drawText(codeBox, Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(platform::ToUtf8(row.Code)));
        const int right = static_cast<int>(barSpace * std::max(0, row.Right) / most);
        const int wrong = static_cast<int>(barSpace * std::max(0, row.Wrong) / most);
        const int barTop = y + 2, barHeight = std::max(1, rowHeight - 4);
        painter.fillRect(kCodeWidth + 6, barTop, right, barHeight, kRightColor);
        painter.fillRect(kCodeWidth + 6 + right, barTop, wrong, barHeight, kWrongColor);
        y += rowHeight;
    }
}
