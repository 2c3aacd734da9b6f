#pragma once
#include "stats/exam_history.h"

#include <QWidget>
#include <vector>

// The scores of the exams sat over time: one bar per exam, its height the
// share of the maximum, coloured by its grade, with the points and the date.
// Shows the last exams that fit.
class TExamScoreChart : public QWidget {
    Q_OBJECT
public:
    explicit TExamScoreChart(QWidget* parent);
    void SetEntries(std::vector<TExamHistoryEntry> entries);
    // The exams drawn, oldest first (tests).
    std::vector<TExamHistoryEntry> ShownEntries() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<TExamHistoryEntry> Entries_;
};
