#pragma once
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

// One task code of the exam chart.
struct TExamChartRow {
    std::string Code;
    std::int32_t Earned = 0;
    std::int32_t Available = -1; // -1: not known (a row read from a file and answered wrongly)
    std::int32_t Seconds = 0;
};

// Points earned against points available per task code, and the time spent
// per task, so the learner sees where the points and the minutes went.
class TExamChart : public QWidget {
    Q_OBJECT
public:
    explicit TExamChart(QWidget* parent);
    void SetRows(std::vector<TExamChartRow> rows);
    const std::vector<TExamChartRow>& Rows() const { return Rows_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void DrawPoints(QPainter& painter, const QRect& area, int rowHeight) const;
    void DrawTimes(QPainter& painter, const QRect& area, int rowHeight) const;

    std::vector<TExamChartRow> Rows_;
};
