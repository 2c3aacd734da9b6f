/*
 * Shows the training counts as a table with charts, and moves them to and from statistics files.
 * Filling, opening and resetting all work through the same row lists, and LayOut then places
 * everything from the widest name and the top of the last row. A save empties the table at once,
 * but the counters are zeroed later: when the modal window closes or just before a progress action
 * runs. Saved_ carries that debt, and Shown_ tells which counters it concerns.
 */
#include "stats/qt/stat_form.h"

#include "platform/qt/qt_text.h"
#include "widgets/picture_button.h"
#include "widgets/recommendation_box.h"
#include "platform/error.h"
#include "platform/text.h"
#include "stats/st1_file.h"
#include "stats/qt/exam_score_chart.h"
#include "stats/qt/stat_chart.h"
#include "stats/qt/stat_history_chart.h"
#include "stats/qt/stat_window.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace {

const QColor kRightColor(0, 128, 0);
const QColor kWrongColor(255, 0, 0);
constexpr int kBoxLeft = 16, kBoxTop = 32;
constexpr int kChartWidth = 300, kChartGap = 12;
constexpr int kHistoryHeight = 150;

using platform::qt::Utf;

} // namespace

TStatForm::TStatForm(QWidget* parent) : QDialog(parent) {
    const TStatWindowParts parts = BuildStatWindow(this, "StatForm", kBoxLeft, kBoxTop);
    Box_ = parts.Box;
    BoxContent_ = parts.Content;
    OpenButton_ = parts.Open;
    SaveButton_ = parts.Save;
    CloseButton_ = parts.Close;
    StatLabel(BoxContent_, "ТЕМА ЗАДАНИЯ", 10, 8, Qt::black);
    HeadRight_ = StatLabel(BoxContent_, "ВЕРНО", 0, 8, kRightColor);
    HeadWrong_ = StatLabel(BoxContent_, "НЕВЕРНО", 0, 8, kWrongColor);
    // These labels stay hidden and serve as models: each row copies its look from them and takes
    // its columns from their x and its first line from their y. The count columns have x 0, as
    // LayOut centres them under their heads later.
    Templates_ = {StatLabel(BoxContent_, "A00", 10, 35, Qt::blue), StatLabel(BoxContent_, "", 37, 35, Qt::black),
                  StatLabel(BoxContent_, "0", 0, 35, kRightColor), StatLabel(BoxContent_, "0", 0, 35, kWrongColor)};
    for (QLabel* label : Templates_) {
        label->setFont(QFont("Arial", 10));
        label->hide();
    }

    Chart_ = new TStatChart(this);
    HistoryChart_ = new TStatHistoryChart(this);
    ExamChart_ = new TExamScoreChart(this);
    Recommendations_ = new TRecommendationBox(this);
    // The start action runs before accept, so it is carried out while the modal loop of the window
    // is still open.
    connect(Recommendations_, &TRecommendationBox::StartFirst, this, [this] {
        if (StartRecommended_) StartRecommended_();
        accept();
    });
    // Scrolling moves the rows but not the chart, so each move of the bar hands the chart new
    // tops.
    connect(Box_->verticalScrollBar(), &QScrollBar::valueChanged, this, &TStatForm::AlignChartRows);
    connect(OpenButton_, &TPictureButton::released, this, &TStatForm::Open);
    connect(SaveButton_, &TPictureButton::released, this, &TStatForm::Save);
    SaveProgress_ = new QPushButton(QString::fromUtf8("Сохранить прогресс…"), this);
    LoadProgress_ = new QPushButton(QString::fromUtf8("Загрузить прогресс…"), this);
    SaveProgress_->setObjectName(QStringLiteral("SaveProgress"));
    LoadProgress_->setObjectName(QStringLiteral("LoadProgress"));
    for (QPushButton* button : {SaveProgress_, LoadProgress_}) button->hide();
    connect(SaveProgress_, &QPushButton::clicked, this, [this] { RunProgressAction(SaveProgressAction_, false); });
    connect(LoadProgress_, &QPushButton::clicked, this, [this] { RunProgressAction(LoadProgressAction_, true); });
    // Reset lays out the window and so touches the charts, the recommendations and both progress
    // buttons; it has to follow the creation of them all.
    Reset();
}

void TStatForm::SetHistory(const TProgressHistory& history) { HistoryChart_->SetDays(history.Days()); }

void TStatForm::SetRecommendations(const QStringList& lines, std::function<void()> start) {
    StartRecommended_ = std::move(start);
    // Without a start action the lines are dropped too, since their key would have nothing to run.
    Recommendations_->SetLines(StartRecommended_ ? lines : QStringList());
    // The box of recommendations pushes the charts and buttons down, so the window is laid out
    // again for the same last row.
    LayOut(LastTop_);
}

void TStatForm::SetExamHistory(const std::vector<TExamHistoryEntry>& entries) { ExamChart_->SetEntries(entries); }

void TStatForm::SetFileDialog(TFileDialog dialog) { SetStatFileDialog("st1", std::move(dialog)); }

bool TStatForm::SaveEnabled() const { return SaveButton_->isEnabled(); }

// An empty function hides its button. The window gains or loses the button row at the next LayOut,
// which looks at these two actions; the Reset inside Fill brings one.
void TStatForm::SetProgressActions(std::function<void()> save, std::function<void()> load) {
    SaveProgressAction_ = std::move(save);
    LoadProgressAction_ = std::move(load);
    SaveProgress_->setVisible(static_cast<bool>(SaveProgressAction_));
    LoadProgress_->setVisible(static_cast<bool>(LoadProgressAction_));
}

// The counters must outlive the call to exec, which returns when the window closes. Shown_ is set
// for just that time, so a progress action run outside it changes no counters through this window.
// Saved_ is cleared afterwards, or the next showing would zero its counters without a save.
void TStatForm::ShowTraining(TTopicCounters& counters, const std::vector<std::string>& labels, QWidget* mainWindow) {
    Fill(counters, labels);
    Shown_ = &counters;
    ShownLabels_ = labels;
    CentreStatWindow(this, mainWindow);
    exec();
    if (Saved_) counters.Zero();
    Saved_ = false;
    Shown_ = nullptr;
}

// Counts saved to a statistics file are gone before the progress is
// written or merged, as they would be once the window closed.
void TStatForm::RunProgressAction(const std::function<void()>& action, bool merges) {
    if (!action) return;
    // Clearing Saved_ along with the zeroing matters for a load: the action puts merged counts
    // into the same counters, and a flag left set would wipe them when the window closes.
    if (Shown_ && Saved_) {
        Shown_->Zero();
        Saved_ = false;
    }
    action();
    // Fill lists the counters as the merge left them, which also brings rows back after a save had
    // emptied the table.
    if (merges && Shown_) Fill(*Shown_, ShownLabels_);
}

// The code and the name are joined by a space because AddRow takes one label and splits it again.
// Saving becomes possible with the first row, so with no rows the button stays disabled as Reset
// left it.
void TStatForm::Fill(const TTopicCounters& counters, const std::vector<std::string>& labels) {
    Reset();
    const std::vector<TStatRow> rows = RowsFromCounters(counters, labels);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        AddRow(rows[r].Code + " " + rows[r].Name, rows[r].Right, rows[r].Wrong, r + 1 == rows.size());
        SaveButton_->setEnabled(true);
    }
}

void TStatForm::Reset() {
    SaveButton_->setEnabled(false);
    // The labels belong to the scrolled content and would stay on show if the list were just
    // cleared. The list must be empty before LayOut, which moves the labels it finds there.
    for (const auto& labels : RowLabels_)
        for (QLabel* label : labels) delete label;
    RowLabels_.clear();
    Rows_.clear();
    WidestName_ = 260;
    LayOut(200);
}

QLabel* TStatForm::RowLabel(const QLabel* model, const std::string& text) {
    return StatRowLabel(BoxContent_, model, Utf(text));
}

void TStatForm::AddRow(const std::string& label, std::int32_t right, std::int32_t wrong, bool last) {
    if (Rows_.size() >= kMaxStatRows) return;
    const TStatRow row = RowFromLabel(label, right, wrong);
    const std::array<QLabel*, 4> labels = {RowLabel(Templates_[0], row.Code), RowLabel(Templates_[1], row.Name),
                                           RowLabel(Templates_[2], std::to_string(right)),
                                           RowLabel(Templates_[3], std::to_string(wrong))};
    // The top is worked out before the row is stored, so the size is the number of rows above.
    // With labels 16 high, the third row stands at 35 + (16 + 3) * 2 = 73.
    const int top = Templates_[0]->y() + (labels[0]->height() + 3) * static_cast<int>(Rows_.size());
    for (std::size_t i = 0; i < 4; ++i) labels[i]->move(Templates_[i]->x(), top);
    WidestName_ = std::max(WidestName_, labels[1]->width());
    Rows_.push_back(row);
    RowLabels_.push_back(labels);
    // Laying out once, at the last row, spares the work for the others; by then WidestName_ covers
    // every name.
    if (last) LayOut(top);
}

// Works from the top down: the table box first, then the recommendations if any, the two lower
// charts and the buttons, each taking its place from the one before. The last top is kept so that
// the layout can be repeated without new rows.
void TStatForm::LayOut(int lastTop) {
    LastTop_ = lastTop;
    HeadRight_->move(WidestName_ + Templates_[1]->x() + 10, HeadRight_->y());
    HeadWrong_->move(HeadRight_->x() + HeadRight_->width() + 10, HeadWrong_->y());
    for (const auto& labels : RowLabels_) {
        labels[2]->move(HeadRight_->x() + (HeadRight_->width() - labels[2]->width()) / 2, labels[2]->y());
        labels[3]->move(HeadWrong_->x() + (HeadWrong_->width() - labels[3]->width()) / 2, labels[3]->y());
    }
    const QSize screenSize = screen()->availableGeometry().size();
    const int boxWidth = std::min(WidestName_ < 100 ? 320 : WidestName_ + 220, screenSize.width() - 50);
    // The chart over time takes its height off what the table may grow to.
    const int boxHeight = std::min(lastTop >= 220 ? lastTop + 30 : 250, screenSize.height() - 140 - kHistoryHeight - 10);
    Box_->resize(boxWidth, boxHeight);
    // The rows fill the box; a bar appears only for what does not fit, so a
    // long list gets the vertical bar alone.
    BoxContent_->setMinimumSize(HeadWrong_->x() + HeadWrong_->width() + 10, lastTop + 30);
    Chart_->setGeometry(kBoxLeft + boxWidth + kChartGap, kBoxTop, kChartWidth, boxHeight);
    AlignChartRows();

    // The table's part of the window is laid out as if the charts were not there.
    const int tableWidth = boxWidth + 2 * kBoxLeft;
    // The days of training and the exams sat share the line under the table,
    // below what to train next.
    const int historyWidth = tableWidth + kChartWidth + kChartGap - 2 * kBoxLeft;
    int historyTop = kBoxTop + boxHeight + 10;
    // The test is isHidden because isVisible would be false for all children until the window
    // itself is shown.
    if (!Recommendations_->isHidden()) {
        const int height = Recommendations_->HeightFor(historyWidth);
        Recommendations_->setGeometry(kBoxLeft, historyTop, historyWidth, height);
        historyTop += height + 10;
    }
    const int examWidth = std::max(kChartWidth, historyWidth * 2 / 5);
    HistoryChart_->setGeometry(kBoxLeft, historyTop, historyWidth - examWidth - kChartGap, kHistoryHeight);
    ExamChart_->setGeometry(kBoxLeft + historyWidth - examWidth, historyTop, examWidth, kHistoryHeight);
    const int buttonTop = historyTop + kHistoryHeight + 10;
    // The progress buttons take a row of their own once shown.
    const int progressTop = buttonTop + 28 + 8;
    const bool progressShown = SaveProgressAction_ || LoadProgressAction_;
    // With buttonTop at 452 the height is 492, or 528 when the progress row is shown.
    setFixedSize(tableWidth + kChartWidth + kChartGap, (progressShown ? progressTop : buttonTop) + 28 + 12);
    PlaceStatButtons({Box_, BoxContent_, OpenButton_, SaveButton_, CloseButton_}, kBoxLeft, boxWidth, tableWidth,
                     buttonTop);
    const int width = std::max(SaveProgress_->sizeHint().width(), LoadProgress_->sizeHint().width()) + 12;
    const int right = tableWidth + kChartWidth + kChartGap - kBoxLeft; // the chart's right edge
    LoadProgress_->setGeometry(right - width, progressTop, width, 28);
    SaveProgress_->setGeometry(right - 2 * width - 8, progressTop, width, 28);
    if (isVisible()) KeepStatWindowOnScreen(this);
}

void TStatForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    AlignChartRows(); // the table has its place in the box only now
}

// Each bar stands level with its row, also when the table scrolls.
void TStatForm::AlignChartRows() {
    std::vector<int> tops;
    // The label's place is taken through the scroll area to the window and then made relative to
    // the chart. A row scrolled above the chart's upper edge gets a negative top.
    for (const auto& labels : RowLabels_) tops.push_back(labels[0]->mapTo(this, QPoint(0, 0)).y() - Chart_->y());
    Chart_->SetRows(Rows_, tops, RowLabels_.empty() ? 16 : RowLabels_.front()[0]->height());
}

void TStatForm::Save() {
    const QString name = AskStatFileName(this, true, "st1");
    if (name.isEmpty()) return;
    if (!WriteStatFile(this, [&] { return SaveStatFile(name.toStdString(), Rows_, ReadStatKey()); })) return;
    // The rows are written from Rows_, so they may go only after the write succeeded; a cancelled
    // or failed save leaves the table as it was. The emptied table also disables the save button.
    Reset();
    ReportStatSaved(this);
    Saved_ = true;
}

void TStatForm::Open() {
    const QString name = AskStatFileName(this, false, "st1");
    if (name.isEmpty()) return;
    // Opened rows do not enable saving, since Reset turns the button off and AddRow leaves it
    // alone. The counters of the training are not touched; the row at LastRow triggers the layout.
    OpenStatWindowFile(this, [this] { Reset(); }, [&] {
        const TStatFileContents contents = OpenStatFile(name.toStdString(), ReadStatKey());
        for (std::size_t r = 0; r < contents.Rows.size(); ++r) {
            const TStatRow& row = contents.Rows[r];
            AddRow(row.Code + " " + row.Name, row.Right, row.Wrong, r == contents.LastRow);
        }
        return DroppedRowsMessage(contents.Rows.size(), contents.Dropped);
    });
}
