/*
 * Draws past exams as bars of their percentage on a scale from 0 to 100. SetEntries stores the
 * list, describes the shown exams in words for screen readers and asks for a repaint. ShownEntries
 * picks the exams that fit the present width, and both the description and the painting go through
 * it.
 */
#include "stats/qt/exam_score_chart.h"

#include "stats/qt/chart_parts.h"

#include <QDateTime>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int kTop = 22;        // below the title
constexpr int kScaleWidth = 34; // the per cents of the scale at the left
constexpr int kDateHeight = 16;
constexpr int kLabelHeight = 13;
constexpr int kSlotWidth = 44;

QColor GradeColour(int grade) {
    switch (grade) {
    case 5: return QColor(0, 150, 60);
    case 4: return QColor(110, 170, 40);
    case 3: return QColor(230, 160, 20);
    // Takes every grade other than 3, 4 and 5.
    default: return QColor(210, 40, 40);
    }
}

} // namespace

TExamScoreChart::TExamScoreChart(QWidget* parent) : QWidget(parent) { setObjectName("ExamScoreChart"); }

void TExamScoreChart::SetEntries(std::vector<TExamHistoryEntry> entries) {
    Entries_ = std::move(entries);
    QStringList said;
    for (const TExamHistoryEntry& e : ShownEntries())
        said << QString::fromUtf8("%1: %2 из %3, оценка %4")
                    .arg(QString::fromStdString(e.When).left(10))
                    .arg(e.Points)
                    .arg(e.Maximum)
                    .arg(e.Grade);
    setAccessibleName(QString::fromUtf8("Баллы экзаменов"));
    setAccessibleDescription(said.join(QStringLiteral("; ")));
    update();
}

std::vector<TExamHistoryEntry> TExamScoreChart::ShownEntries() const {
    // A width of 300 leaves 256 pixels, room for 5 slots of 44. At least one is kept, which also
    // stops a narrow widget from turning a negative number into a huge size.
    const std::size_t fit = static_cast<std::size_t>(std::max(1, (width() - kScaleWidth - 10) / kSlotWidth));
    // Takes the end of the list; the smaller of the two counts keeps the start from falling before
    // the first entry.
    return {Entries_.end() - static_cast<std::ptrdiff_t>(std::min(fit, Entries_.size())), Entries_.end()};
}

void TExamScoreChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.setFont(chart::Font(9, true));
    painter.drawText(rect().adjusted(6, 3, -6, 0), Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8("Экзамены: баллы и оценка"));
    const std::vector<TExamHistoryEntry> entries = ShownEntries();
    if (entries.empty()) {
        chart::DrawEmpty(painter, rect(), QString::fromUtf8("Экзаменов пока не было"));
        return;
    }
    const int base = height() - kDateHeight - 4;
    // Leaves a label's height under the title, so the points above a full bar still fit. At a
    // height of 150 the base is 130, the bars start at 35 and 95 pixels stand for 100%.
    const int barsTop = kTop + kLabelHeight;
    const int space = base - barsTop;
    painter.setFont(chart::Font(7));
    for (int percent = 0; percent <= 100; percent += 25) {
        const int y = base - space * percent / 100;
        painter.setPen(QColor(225, 225, 225));
        painter.drawLine(kScaleWidth, y, width() - 6, y);
        painter.setPen(QColor(90, 90, 90));
        painter.drawText(QRect(2, y - 8, kScaleWidth - 6, 16), Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("%1%").arg(percent));
    }
    int x = kScaleWidth + 8;
    for (const TExamHistoryEntry& e : entries) {
        // With those 95 pixels, 16 of 32 points give a bar of 47; a maximum of 0 gives no bar
        // instead of a division by zero.
        const int bar = e.Maximum > 0 ? space * e.Points / e.Maximum : 0;
        painter.fillRect(x, base - bar, kSlotWidth - 14, bar, GradeColour(e.Grade));
        painter.setPen(Qt::black);
        // The bar is 30 wide in a slot of 44, so starting 7 to the left centres the labels on it.
        const int left = x - 7;
        painter.drawText(QRect(left, base - bar - kLabelHeight, kSlotWidth, kLabelHeight), Qt::AlignCenter,
                         QStringLiteral("%1/%2").arg(e.Points).arg(e.Maximum));
        painter.setFont(chart::Font(8, true));
        painter.setPen(Qt::white);
        // The grade is white and needs 14 pixels of bar behind it; on a lower bar it would spill
        // onto the white background.
        if (bar >= 14) painter.drawText(QRect(x, base - 14, kSlotWidth - 14, 14), Qt::AlignCenter, QString::number(e.Grade));
        // Back to the small font for the date below and the points of the next bar.
        painter.setFont(chart::Font(7));
        painter.setPen(Qt::black);
        // A time that does not parse gives an invalid date, whose text is empty, so the bar just
        // has no date.
        const QDateTime when = QDateTime::fromString(QString::fromStdString(e.When), QStringLiteral("yyyy-MM-ddThh:mm"));
        painter.drawText(QRect(left, base + 2, kSlotWidth, kDateHeight), Qt::AlignCenter, when.toString(QStringLiteral("dd.MM")));
        x += kSlotWidth;
    }
}
