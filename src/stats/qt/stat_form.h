#pragma once
#include "stats/stat_rows.h"
#include "stats/topic_counters.h"

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;
class TPictureButton;
class TStatChart;
class TStatHistoryChart;
class TProgressHistory;
class TExamScoreChart;
class TRecommendationBox;
struct TExamHistoryEntry;

// The training statistics window: one row per topic with counts, saved to
// and opened from ".st1" files, with a chart of the rows beside the table and
// a chart of the answers per day under both.
//
// The main window creates it once and, for "Статистика" in training, calls
// ShowTraining with its counters and one label per topic in catalogue order
// (each heading without its points). Messages go through ui::ShowMessage.
class TStatForm : public QDialog {
    Q_OBJECT
public:
    // Asks for a file name (save or open); empty when cancelled.
    using TFileDialog = std::function<QString(QWidget* parent, bool save)>;

    explicit TStatForm(QWidget* parent);

    // The command "Статистика" in training: lists the counters, shows the
    // window modally centred on the main window, and zeroes every counter
    // when the window closes after a save.
    void ShowTraining(TTopicCounters& counters, const std::vector<std::string>& labels, QWidget* mainWindow);
    // Lists the counters without showing the window.
    void Fill(const TTopicCounters& counters, const std::vector<std::string>& labels);
    // The verdicts per day for the chart over time.
    void SetHistory(const TProgressHistory& history);
    // "Рекомендуем потренировать" over the charts; its key runs start and
    // closes the window. No lines: none shown.
    void SetRecommendations(const QStringList& lines, std::function<void()> start);
    TRecommendationBox* Recommendations() const { return Recommendations_; }
    // The scores of the exams sat, oldest first, for their chart.
    void SetExamHistory(const std::vector<TExamHistoryEntry>& entries);

    void Reset();
    // Ignored when the window holds 100 rows; the last row lays it out.
    void AddRow(const std::string& label, std::int32_t right, std::int32_t wrong, bool last);
    void Save();
    void Open();

    const std::vector<TStatRow>& Rows() const { return Rows_; }
    bool SaveEnabled() const;
    bool Saved() const { return Saved_; }

    static void SetFileDialog(TFileDialog dialog);
    // "Сохранить прогресс…" and "Загрузить прогресс…" under the chart, shown
    // once set; load merges into the counters on show, which are listed anew.
    void SetProgressActions(std::function<void()> save, std::function<void()> load);
    QPushButton* SaveProgressButton() const { return SaveProgress_; }
    QPushButton* LoadProgressButton() const { return LoadProgress_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LayOut(int lastTop);
    QLabel* RowLabel(const QLabel* model, const std::string& text);
    void AlignChartRows();
    void RunProgressAction(const std::function<void()>& action, bool merges);

    QScrollArea* Box_;
    QWidget* BoxContent_;
    QLabel* HeadRight_;
    QLabel* HeadWrong_;
    std::array<QLabel*, 4> Templates_{};
    TPictureButton* OpenButton_;
    TPictureButton* SaveButton_;
    TPictureButton* CloseButton_;
    TStatChart* Chart_;
    TStatHistoryChart* HistoryChart_;
    TExamScoreChart* ExamChart_;
    TRecommendationBox* Recommendations_;
    QPushButton* SaveProgress_;
    QPushButton* LoadProgress_;
    std::function<void()> SaveProgressAction_, LoadProgressAction_;
    TTopicCounters* Shown_ = nullptr; // the counters of ShowTraining while it runs
    std::vector<std::string> ShownLabels_;
    std::function<void()> StartRecommended_;
    int LastTop_ = 200;
    std::vector<TStatRow> Rows_;
    std::vector<std::array<QLabel*, 4>> RowLabels_;
    int WidestName_ = 260;
    bool Saved_ = false;
};
