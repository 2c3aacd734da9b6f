/*
 * Shows the results of an exam as a table with totals, a chart and an optional score panel, and
 * moves them to and from exam files. Each added row updates the table, the totals and the chart
 * data together, and the last one lays out the window. A save leaves the rows on show and merely
 * sets Saved_; the verdicts are cleared after the window closes, if the exam is over. Reset must
 * run before a new list is added, as rows and totals otherwise pile up.
 */
#include "stats/qt/stat_form2.h"

#include "platform/error.h"
#include "platform/qt/qt_text.h"
#include "platform/text.h"
#include "stats/st1_file.h"
#include "stats/st2_file.h"
#include "stats/stat_rows.h"
#include "widgets/picture_button.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>

namespace {

const QColor kRightColor(0, 128, 0);
const QColor kWrongColor(255, 0, 0);
const QColor kHeadColor(0, 0, 255);
constexpr int kBoxLeft = 14, kBoxTop = 32;
constexpr int kButtonWidth = 115;
constexpr int kChartWidth = 320, kChartGap = 12;
constexpr int kChartLeast = 170;

using platform::qt::Utf;

} // namespace

TStatForm2::TStatForm2(QWidget* parent) : QDialog(parent) {
    Parts_ = BuildStatWindow(this, "StatForm2", kBoxLeft, kBoxTop);
    Box_ = Parts_.Box;
    BoxContent_ = Parts_.Content;
    StatLabel(BoxContent_, "ТЕМА ЗАДАНИЯ", 8, 8, kHeadColor);
    HeadVerdict_ = StatLabel(BoxContent_, "РЕШЕНО", 0, 8, kHeadColor);
    HeadTime_ = StatLabel(BoxContent_, "ВРЕМЯ", 0, 8, kHeadColor);
    HeadPoints_ = StatLabel(BoxContent_, "БАЛЛЫ", 0, 8, kHeadColor);
    Templates_ = {StatLabel(BoxContent_, "A00", 8, 35, Qt::blue), StatLabel(BoxContent_, "", 36, 35, Qt::black),
                  StatLabel(BoxContent_, "", 0, 35, kRightColor), StatLabel(BoxContent_, "", 0, 35, Qt::black),
                  StatLabel(BoxContent_, "", 0, 35, Qt::black)};
    for (QLabel* label : Templates_) {
        label->setFont(QFont("Arial", 10));
        label->hide();
    }
    // The order right answers, time, points is shared by the captions, the values, ShowTotals and
    // TotalTexts.
    const char* const captions[3] = {"ВСЕГО ВЕРНО: ", "ОБЩЕЕ ВРЕМЯ: ", "ВСЕГО БАЛЛОВ:"};
    for (std::size_t i = 0; i < 3; ++i) {
        TotalCaptions_[i] = StatLabel(BoxContent_, captions[i], 8, 0, kHeadColor);
        TotalValues_[i] = StatLabel(BoxContent_, "0", 0, 0, Qt::black);
    }
    Chart_ = new TExamChart(this);
    Score_ = new QLabel(this);
    Score_->setObjectName(QStringLiteral("ExamScore"));
    Score_->setWordWrap(true);
    // The label reads its text as markup, which is why SetScore escapes each line before adding
    // its own tags.
    Score_->setTextFormat(Qt::RichText);
    Score_->setFont(QFont("Arial", 10));
    Score_->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid rgb(190,190,190); padding: 6px; }"));
    Score_->hide();
    Review_ = new QPushButton(QString::fromUtf8("&Разбор заданий"), this);
    Review_->setObjectName(QStringLiteral("ExamReview"));
    Review_->setToolTip(QString::fromUtf8("Каждое задание с вашим ответом, правильным ответом и решением"));
    Review_->hide();
    connect(Review_, &QPushButton::clicked, this, [this] {
        if (ReviewAction_) ReviewAction_();
    });
    connect(Parts_.Open, &TPictureButton::released, this, &TStatForm2::Open);
    connect(Parts_.Save, &TPictureButton::released, this, &TStatForm2::Save);
    // The layout inside Reset uses the chart, the score, the review button and the totals, so it
    // comes after all of them exist.
    Reset();
}

void TStatForm2::SetFileDialog(TStatFileDialog dialog) { SetStatFileDialog("st2", std::move(dialog)); }

bool TStatForm2::SaveEnabled() const { return Parts_.Save->isEnabled(); }

// LayOut shows the three totals together and Reset hides them together, so the first caption
// answers for all. Being hidden is a state of the label itself, so this also works before the
// window is shown.
bool TStatForm2::TotalsShown() const { return !TotalCaptions_[0]->isHidden(); }

std::array<QString, 3> TStatForm2::TotalTexts() const {
    return {TotalValues_[0]->text(), TotalValues_[1]->text(), TotalValues_[2]->text()};
}

void TStatForm2::ShowExam(std::vector<TStatStruct2>& results, const std::vector<std::string>& labels,
                          const std::vector<int>& points, QWidget* mainWindow,
                          const std::function<bool()>& examOver) {
    Fill(results, labels, points);
    CentreStatWindow(this, mainWindow);
    exec();
    // examOver is asked after the window closes, so it tells the state at that moment. Without
    // such a function the exam counts as over. A save during a running exam therefore keeps the
    // verdicts.
    if (Saved_ && (!examOver || examOver())) ClearVerdicts(results);
    Saved_ = false;
}

void TStatForm2::Fill(const std::vector<TStatStruct2>& results, const std::vector<std::string>& labels,
                      const std::vector<int>& points) {
    Reset();
    Saved_ = false;
    // The last answered task is found first, because AddRow must be told which row is the last.
    // With verdicts at 0 and 2 of five tasks, last is 2, task 1 is skipped and task 2 lays out the
    // window. With no verdicts last stays -1 and the empty layout of Reset remains.
    int last = -1;
    for (std::size_t k = 0; k < results.size(); ++k)
        if (!results[k].Verdict.empty()) last = static_cast<int>(k);
    for (int k = 0; k <= last; ++k) {
        const TStatStruct2& result = results[static_cast<std::size_t>(k)];
        if (result.Verdict.empty()) continue;
        // A task beyond the end of labels gets an empty label, and one beyond the end of points
        // gets -1, which AddRow takes as an unknown maximum.
        const std::string label = static_cast<std::size_t>(k) < labels.size() ? labels[static_cast<std::size_t>(k)] : "";
        const int available = static_cast<std::size_t>(k) < points.size() ? points[static_cast<std::size_t>(k)] : -1;
        AddRow(label, result.Verdict, result.Time, result.Points, k == last, available);
        Parts_.Save->setEnabled(true);
    }
}

void TStatForm2::SetScore(const std::vector<std::string>& lines) {
    ScoreLines_.clear();
    for (const std::string& line : lines) ScoreLines_ << Utf(line);
    // The total and the grade stand out; the unanswered tasks close the list.
    QString html;
    for (qsizetype k = 0; k < ScoreLines_.size(); ++k) {
        const QString line = ScoreLines_[k].toHtmlEscaped();
        // The place is counted from the end, so the number of lines before the total may vary. Of
        // five lines, the third is bold, the fourth is large and navy, and the fifth is plain; a
        // single line is plain too.
        const qsizetype fromEnd = ScoreLines_.size() - k;
        html += fromEnd == 3 ? QStringLiteral("<p style='margin-top:4px'><b>%1</b></p>").arg(line)
                : fromEnd == 2 ? QStringLiteral("<p><b><span style='font-size:14pt; color:navy'>%1</span></b></p>").arg(line)
                               : QStringLiteral("<p>%1</p>").arg(line);
    }
    Score_->setText(html);
    // The accessible name is built from the plain lines, without the tags and escapes of the shown
    // text.
    Score_->setAccessibleName(ScoreLines_.join(QStringLiteral("; ")));
    Score_->setVisible(!ScoreLines_.isEmpty());
    // With no rows the next reset or row lays the window out.
    if (!Rows_.empty()) LayOut(RowLabels_.back()[0]->y(), RowLabels_.back()[0]->height());
}

void TStatForm2::SetReviewAction(std::function<void()> review) {
    ReviewAction_ = std::move(review);
    // No new layout is needed, because LayOut places the button whether it is shown or not.
    Review_->setVisible(ReviewAction_ != nullptr);
}

QStringList TStatForm2::ScoreTexts() const { return Score_->isHidden() ? QStringList() : ScoreLines_; }

void TStatForm2::Reset() {
    Parts_.Save->setEnabled(false);
    for (const auto& labels : RowLabels_)
        for (QLabel* label : labels) delete label;
    RowLabels_.clear();
    Rows_.clear();
    ChartRows_.clear();
    WidestName_ = 260;
    Totals_ = {};
    // LayOut shows the totals each time, so they can be hidden only after it. The rows are gone by
    // now, and 200 and 30 stand in for the top and height of a last row.
    LayOut(200, 30);
    for (std::size_t i = 0; i < 3; ++i) {
        TotalCaptions_[i]->hide();
        TotalValues_[i]->hide();
    }
}

QLabel* TStatForm2::RowLabel(const QLabel* model, const std::string& text) {
    return StatRowLabel(BoxContent_, model, Utf(text));
}

void TStatForm2::AddRow(const std::string& label, const std::string& verdict, std::int32_t time, std::int32_t points,
                        bool last, std::int32_t available) {
    if (Rows_.size() >= kMaxStatRows) return;
    const TExamRow row = ExamRowFromLabel(label, verdict, time, points);
    const std::array<QLabel*, 5> labels = {RowLabel(Templates_[0], row.Code), RowLabel(Templates_[1], row.Name),
                                           RowLabel(Templates_[2], verdict), RowLabel(Templates_[3], ExamTimeText(time)),
                                           RowLabel(Templates_[4], std::to_string(points))};
    QPalette palette = labels[2]->palette();
    // Any verdict other than the right one is painted red; the colour is set per row because the
    // model label is green.
    palette.setColor(QPalette::WindowText, verdict == RightVerdict() ? kRightColor : kWrongColor);
    labels[2]->setPalette(palette);
    const int top = Templates_[0]->y() + (labels[0]->height() + 3) * static_cast<int>(Rows_.size());
    for (std::size_t i = 0; i < 5; ++i) labels[i]->move(Templates_[i]->x(), top);
    // The name column only grows while rows are added; Reset brings it back to 260.
    WidestName_ = std::max(WidestName_, labels[1]->width());
    Totals_.Add(row);
    Rows_.push_back(row);
    RowLabels_.push_back(labels);
    // Rows from a file come without a maximum. For a right answer the points earned serve as the
    // maximum, so 2 points become 2 of 2; for another verdict the maximum stays negative, that is
    // unknown.
    if (available < 0 && verdict == RightVerdict()) available = points;
    ChartRows_.push_back({row.Code, points, available, time});
    // The totals must have their new text and size before the layout, which lines them up by their
    // widths.
    ShowTotals();
    if (last) LayOut(top, labels[0]->height());
}

void TStatForm2::ShowTotals() {
    TotalValues_[0]->setText(QString::number(Totals_.Right));
    TotalValues_[1]->setText(Utf(Totals_.TimeText()));
    TotalValues_[2]->setText(QString::number(Totals_.Points));
    // The captions and values stand in one chain, each placed after the width of the one before,
    // so a longer number has to widen its label here.
    for (QLabel* value : TotalValues_) value->adjustSize();
}

// Places the columns first, then the box, the totals inside it, and the score and chart to its
// right; the window's height follows from the taller side. The totals become visible here, so a
// caller that wants an empty window hides them afterwards.
void TStatForm2::LayOut(int lastTop, int lastHeight) {
    HeadVerdict_->move(WidestName_ + Templates_[1]->x() + 10, HeadVerdict_->y());
    HeadTime_->move(HeadVerdict_->x() + HeadVerdict_->width() + 10, HeadTime_->y());
    HeadPoints_->move(HeadTime_->x() + HeadTime_->width() + 10, HeadPoints_->y());
    for (const auto& labels : RowLabels_) {
        labels[2]->move(HeadVerdict_->x(), labels[2]->y());
        labels[3]->move(HeadTime_->x(), labels[3]->y());
        labels[4]->move(HeadPoints_->x() + (HeadPoints_->width() - labels[4]->width()) / 2, labels[4]->y());
    }
    const QSize screenSize = screen()->availableGeometry().size();
    // Names up to 299 wide share a box of 585; a name of 320 makes it 605, unless the screen is
    // too narrow.
    const int boxWidth = std::min(WidestName_ < 300 ? 585 : WidestName_ + 285, screenSize.width() - 50);
    const int h = lastTop + lastHeight + TotalCaptions_[0]->height();
    const int boxHeight = std::min(h >= 220 ? h + 30 : 250, screenSize.height() - 140);
    Box_->resize(boxWidth, boxHeight);

    // The totals line; below the last row when the screen cuts the box short.
    const int totalsTop = std::max(kBoxTop + boxHeight - 60, lastTop + lastHeight + 8);
    TotalCaptions_[0]->move(Templates_[0]->x(), totalsTop);
    TotalValues_[0]->move(TotalCaptions_[0]->x() + TotalCaptions_[0]->width() + 5, totalsTop);
    TotalCaptions_[1]->move(TotalValues_[0]->x() + TotalValues_[0]->width() + 30, totalsTop);
    TotalValues_[1]->move(TotalCaptions_[1]->x() + TotalCaptions_[1]->width() + 5, totalsTop);
    TotalCaptions_[2]->move(TotalValues_[1]->x() + TotalValues_[1]->width() + 30, totalsTop);
    TotalValues_[2]->move(TotalCaptions_[2]->x() + TotalCaptions_[2]->width() + 5, totalsTop);
    for (std::size_t i = 0; i < 3; ++i) {
        TotalCaptions_[i]->show();
        TotalValues_[i]->show();
    }
    // The content reaches past the totals line, so the scroll area can bring the totals into view
    // as well as the rows.
    BoxContent_->setMinimumSize(HeadPoints_->x() + HeadPoints_->width() + 10, totalsTop + TotalCaptions_[0]->height() + 8);
    // The score stands above the chart; the chart keeps room enough for its bars.
    const int chartLeft = kBoxLeft + boxWidth + kChartGap;
    // The height includes the gap under the panel, which is taken off again for the panel itself;
    // a hidden panel takes neither.
    const int scoreHeight = Score_->isHidden() ? 0 : Score_->heightForWidth(kChartWidth) + kChartGap;
    if (scoreHeight > 0) Score_->setGeometry(chartLeft, kBoxTop, kChartWidth, scoreHeight - kChartGap);
    // The chart may end below the box. With a box of 276 and a score part of 132, 144 would be
    // left, so the chart gets 170; the two make 302 and the window becomes 302 + 110 = 412 high.
    const int chartHeight = std::max(kChartLeast, boxHeight - scoreHeight);
    Chart_->setGeometry(chartLeft, kBoxTop + scoreHeight, kChartWidth, chartHeight);
    Chart_->SetRows(ChartRows_);

    // The table's part of the window is laid out as if the chart were not there.
    const int tableWidth = boxWidth + 40;
    const int windowHeight = std::max(boxHeight, scoreHeight + chartHeight) + 110;
    setFixedSize(tableWidth + kChartWidth + kChartGap, windowHeight);
    // For a window 412 high the buttons start at 412 - 57 - 12 = 343.
    const int buttonTop = windowHeight - kButtonWidth / 2 - 12;
    PlaceStatButtons(Parts_, kBoxLeft, boxWidth, tableWidth, buttonTop);
    Review_->setGeometry(chartLeft, buttonTop, kChartWidth, Parts_.Open->height());
    if (isVisible()) KeepStatWindowOnScreen(this);
}

void TStatForm2::Save() {
    const QString name = AskStatFileName(this, true, "st2");
    if (name.isEmpty()) return;
    // The saved results stay on show; the verdicts go when the window closes.
    if (!WriteStatFile(this, [&] { return SaveExamFile(name.toStdString(), Rows_, ReadExamKey()); })) return;
    ReportStatSaved(this);
    Saved_ = true;
}

void TStatForm2::Open() {
    const QString name = AskStatFileName(this, false, "st2");
    if (name.isEmpty()) return;
    OpenStatWindowFile(this, [this] {
        // The score and the review belong to the exam shown before, not to the opened file. The
        // score goes before Reset, so that the layout in Reset finds the panel hidden and gives
        // its room to the chart.
        SetScore({});
        SetReviewAction({});
        Reset();
    }, [&] {
        const TExamFileContents contents = OpenExamFile(name.toStdString(), ReadExamKey());
        for (std::size_t r = 0; r < contents.Rows.size(); ++r) {
            const TExamRow& row = contents.Rows[r];
            // No maximum is passed, so AddRow works it out from the verdict. Saving stays disabled
            // for opened rows, because Fill is what enables it.
            AddRow(row.Code + " " + row.Name, row.Verdict, row.Time, row.Points, r == contents.LastRow);
        }
        return DroppedRowsMessage(contents.Rows.size(), contents.Dropped);
    });
}
