#pragma once
#include "stats/stat_rows.h"

#include <QWidget>
#include <vector>

// Right and wrong answers per topic as bars, so weak topics show at a glance.
class TStatChart : public QWidget {
    Q_OBJECT
public:
    explicit TStatChart(QWidget* parent);
    void SetRows(std::vector<TStatRow> rows);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<TStatRow> Rows_;
};
