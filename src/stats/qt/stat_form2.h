#pragma once
#include "stats/exam_results.h"
#include "stats/qt/exam_chart.h"
#include "stats/qt/stat_window.h"

#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;

// The exam results window: one row per answered topic with its verdict,
// time and points, the totals, a chart of points and times, and the
// ".st2" files.
//
// The main window calls ShowExam at the end of an exam and for "Статистика"
// in exam mode, with the results per topic, one label per topic (the
// heading without its points) and the points each topic is worth.
class TStatForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TStatForm2(QWidget* parent);

    // Lists the answered topics, shows the window modally centred on the main
    // window, and after a saved close empties every verdict and its points,
    // unless examOver says the exam is still running (its results stay whole).
    void ShowExam(std::vector<TStatStruct2>& results, const std::vector<std::string>& labels,
                  const std::vector<int>& points, QWidget* mainWindow,
                  const std::function<bool()>& examOver = {});
    // Lists them without showing the window; the list counts as not saved.
    void Fill(const std::vector<TStatStruct2>& results, const std::vector<std::string>& labels,
              const std::vector<int>& points);

    // The score as the exam reports it (ScoreLines), beside the rows; none hides it.
    // A file opened shows no score: it keeps no maximum.
    void SetScore(const std::vector<std::string>& lines);
    QStringList ScoreTexts() const;
    // "Разбор заданий" beside the score opens the review; none hides it.
    void SetReviewAction(std::function<void()> review);
    QPushButton* ReviewButton() const { return Review_; }

    void Reset();
    // Ignored at 100 rows; the last row lays the window out. available is
    // what the topic is worth, -1 when not known.
    void AddRow(const std::string& label, const std::string& verdict, std::int32_t time, std::int32_t points, bool last,
                std::int32_t available = -1);
    void Save();
    void Open();

    const std::vector<TExamRow>& Rows() const { return Rows_; }
    const TExamTotals& Totals() const { return Totals_; }
    // The values shown after "ВСЕГО ВЕРНО: ", "ОБЩЕЕ ВРЕМЯ: ", "ВСЕГО БАЛЛОВ:".
    std::array<QString, 3> TotalTexts() const;
    bool TotalsShown() const;
    bool SaveEnabled() const;
    bool Saved() const { return Saved_; }
    const TExamChart* Chart() const { return Chart_; }

    static void SetFileDialog(TStatFileDialog dialog);

private:
    void LayOut(int lastTop, int lastHeight);
    void ShowTotals();
    QLabel* RowLabel(const QLabel* model, const std::string& text);

    QScrollArea* Box_;
    QWidget* BoxContent_;
    QLabel* HeadVerdict_;
    QLabel* HeadTime_;
    QLabel* HeadPoints_;
    std::array<QLabel*, 5> Templates_{};
    std::array<QLabel*, 3> TotalCaptions_{};
    std::array<QLabel*, 3> TotalValues_{};
    TStatWindowParts Parts_;
    TExamChart* Chart_;
    QLabel* Score_;
    QPushButton* Review_;
    std::function<void()> ReviewAction_;
    QStringList ScoreLines_;
    std::vector<TExamRow> Rows_;
    std::vector<TExamChartRow> ChartRows_;
    std::vector<std::array<QLabel*, 5>> RowLabels_;
    TExamTotals Totals_;
    int WidestName_ = 260;
    bool Saved_ = false;
};
