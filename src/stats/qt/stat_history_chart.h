#pragma once
#include "stats/progress_file.h"

#include <QWidget>
#include <vector>

// Right and wrong answers per day over time, all topics together: a stacked
// bar per day with its share of right answers, a scale and a legend. Shows
// the last days that fit.
class TStatHistoryChart : public QWidget {
    Q_OBJECT
public:
    explicit TStatHistoryChart(QWidget* parent);
    void SetDays(std::vector<TProgressHistory::TDay> days);
    // The days drawn, oldest first (tests).
    std::vector<TProgressHistory::TDay> ShownDays() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<TProgressHistory::TDay> Days_;
};
