#pragma once
#include "stats/stat_rows.h"

#include <QWidget>
#include <vector>

// Right and wrong answers per topic as bars beside the table: each bar
// stands level with its row, with its share of right answers, over a scale,
// so weak topics show at a glance.
class TStatChart : public QWidget {
    Q_OBJECT
public:
    explicit TStatChart(QWidget* parent);
    // tops: the top of each row in this widget's coordinates; rowHeight: the
    // height of a table row.
    void SetRows(std::vector<TStatRow> rows, std::vector<int> tops, int rowHeight);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<TStatRow> Rows_;
    std::vector<int> Tops_;
    int RowHeight_ = 16;
};
