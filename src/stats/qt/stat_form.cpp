#include "stats/qt/stat_form.h"

#include "widgets/gradient.h"
#include "widgets/message_box.h"
#include "widgets/picture_button.h"
#include "widgets/pictures.h"
#include "platform/error.h"
#include "platform/text.h"
#include "stats/st1_file.h"
#include "stats/qt/stat_chart.h"
#include "stats/qt/stat_history_chart.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <algorithm>

namespace {

const QColor kGrey(238, 238, 238);
const QColor kRightColor(0, 128, 0);
const QColor kWrongColor(255, 0, 0);
constexpr int kBoxLeft = 16, kBoxTop = 32;
constexpr int kButtonWidth = 115;
constexpr int kChartWidth = 300, kChartGap = 12;
constexpr int kHistoryHeight = 150;
constexpr int kHeaderHeight = 24;

QString Utf(const std::string& cp1251) { return QString::fromStdString(platform::ToUtf8(cp1251)); }

// The dialog starts in the user's documents folder. The working directory
// is the data tree; it stays so after the dialog.
QString AskFileName(QWidget* parent, bool save) {
    const QString workingDirectory = QDir::currentPath();
    QFileDialog dialog(parent);
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.setNameFilter(QString::fromUtf8("файлы статистики (*.st1)"));
    dialog.setDefaultSuffix("st1");
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    QDir::setCurrent(workingDirectory);
    return chosen ? dialog.selectedFiles().first() : QString();
}

TStatForm::TFileDialog& FileDialog() {
    static TStatForm::TFileDialog dialog = AskFileName;
    return dialog;
}

void ShowError(QWidget* parent, const char* text) {
    ui::ShowMessage(parent, QString::fromUtf8(text), QString::fromUtf8("Ошибка !"));
}

QLabel* Label(QWidget* parent, const char* text, int x, int y, const QColor& colour) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setFont(QFont("Arial", 10, QFont::Bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(x, y);
    label->adjustSize();
    return label;
}

} // namespace

TStatForm::TStatForm(QWidget* parent) : QDialog(parent) {
    setObjectName("StatForm");
    setWindowTitle(QString::fromUtf8("Статистика"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kGrey);
    setPalette(palette);

    auto* header = new QLabel(this);
    header->setPixmap(QPixmap::fromImage(ui::GradientPicture(2000, kHeaderHeight, ui::kToolbarGradientStart)));
    header->setGeometry(0, 0, 2000, kHeaderHeight);

    Box_ = new QScrollArea(this);
    Box_->setObjectName("ScrollBox1");
    Box_->move(kBoxLeft, kBoxTop);
    BoxContent_ = new QWidget;
    BoxContent_->setAutoFillBackground(true);
    BoxContent_->setPalette(palette);
    Box_->setWidget(BoxContent_);
    Box_->setWidgetResizable(true);
    Label(BoxContent_, "ТЕМА ЗАДАНИЯ", 10, 8, Qt::black);
    HeadRight_ = Label(BoxContent_, "ВЕРНО", 0, 8, kRightColor);
    HeadWrong_ = Label(BoxContent_, "НЕВЕРНО", 0, 8, kWrongColor);
    Templates_ = {Label(BoxContent_, "A00", 10, 35, Qt::blue), Label(BoxContent_, "", 37, 35, Qt::black),
                  Label(BoxContent_, "0", 0, 35, kRightColor), Label(BoxContent_, "0", 0, 35, kWrongColor)};
    for (QLabel* label : Templates_) {
        label->setFont(QFont("Arial", 10));
        label->hide();
    }

    Chart_ = new TStatChart(this);
    HistoryChart_ = new TStatHistoryChart(this);
    connect(Box_->verticalScrollBar(), &QScrollBar::valueChanged, this, &TStatForm::AlignChartRows);
    OpenButton_ = new TPictureButton(this, ui::DialogButtonPicture(QString::fromUtf8("Открыть")));
    SaveButton_ = new TPictureButton(this, ui::DialogButtonPicture(QString::fromUtf8("Сохранить")),
                                     ui::DialogButtonPicture(QString::fromUtf8("Сохранить"), false));
    CloseButton_ = new TPictureButton(this, ui::DialogButtonPicture(QString::fromUtf8("Закрыть")));
    OpenButton_->setObjectName("ButtonOpen");
    SaveButton_->setObjectName("ButtonSave");
    CloseButton_->setObjectName("ButtonClose");
    connect(OpenButton_, &TPictureButton::released, this, &TStatForm::Open);
    connect(SaveButton_, &TPictureButton::released, this, &TStatForm::Save);
    connect(CloseButton_, &TPictureButton::released, this, &QDialog::accept);
    Reset();
}

void TStatForm::SetHistory(const TProgressHistory& history) { HistoryChart_->SetDays(history.Days()); }

void TStatForm::SetFileDialog(TFileDialog dialog) { FileDialog() = dialog ? std::move(dialog) : AskFileName; }

bool TStatForm::SaveEnabled() const { return SaveButton_->isEnabled(); }

void TStatForm::ShowTraining(TTopicCounters& counters, const std::vector<std::string>& labels, QWidget* mainWindow) {
    Fill(counters, labels);
    const QRect main = mainWindow ? mainWindow->geometry() : screen()->availableGeometry();
    move(std::max(0, main.left() + main.width() / 2 - width() / 2),
         std::max(0, main.top() + main.height() / 2 - height() / 2));
    KeepOnScreen();
    exec();
    if (Saved_) counters.Zero();
    Saved_ = false;
}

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
    for (const auto& labels : RowLabels_)
        for (QLabel* label : labels) delete label;
    RowLabels_.clear();
    Rows_.clear();
    WidestName_ = 260;
    LayOut(200);
}

QLabel* TStatForm::RowLabel(const QLabel* model, const std::string& text) {
    auto* label = new QLabel(Utf(text), BoxContent_);
    QFont font = model->font();
    font.setBold(true);
    label->setFont(font);
    label->setPalette(model->palette());
    label->adjustSize();
    label->show();
    return label;
}

void TStatForm::AddRow(const std::string& label, std::int32_t right, std::int32_t wrong, bool last) {
    if (Rows_.size() >= kMaxStatRows) return;
    const TStatRow row = RowFromLabel(label, right, wrong);
    const std::array<QLabel*, 4> labels = {RowLabel(Templates_[0], row.Code), RowLabel(Templates_[1], row.Name),
                                           RowLabel(Templates_[2], std::to_string(right)),
                                           RowLabel(Templates_[3], std::to_string(wrong))};
    const int top = Templates_[0]->y() + (labels[0]->height() + 3) * static_cast<int>(Rows_.size());
    for (std::size_t i = 0; i < 4; ++i) labels[i]->move(Templates_[i]->x(), top);
    WidestName_ = std::max(WidestName_, labels[1]->width());
    Rows_.push_back(row);
    RowLabels_.push_back(labels);
    if (last) LayOut(top);
}

void TStatForm::LayOut(int lastTop) {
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
    const int historyTop = kBoxTop + boxHeight + 10;
    HistoryChart_->setGeometry(kBoxLeft, historyTop, tableWidth + kChartWidth + kChartGap - 2 * kBoxLeft, kHistoryHeight);
    const int buttonTop = historyTop + kHistoryHeight + 10;
    setFixedSize(tableWidth + kChartWidth + kChartGap, buttonTop + 28 + 12);
    OpenButton_->move(kBoxLeft + 10, buttonTop);
    SaveButton_->move(tableWidth / 2 - kButtonWidth / 2 - 5, buttonTop);
    CloseButton_->move(kBoxLeft + boxWidth - kButtonWidth - 10, buttonTop);
    if (isVisible()) KeepOnScreen();
}

void TStatForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    AlignChartRows(); // the table has its place in the box only now
}

// Each bar stands level with its row, also when the table scrolls.
void TStatForm::AlignChartRows() {
    std::vector<int> tops;
    for (const auto& labels : RowLabels_) tops.push_back(labels[0]->mapTo(this, QPoint(0, 0)).y() - Chart_->y());
    Chart_->SetRows(Rows_, tops, RowLabels_.empty() ? 16 : RowLabels_.front()[0]->height());
}

void TStatForm::KeepOnScreen() {
    const QRect area = screen()->availableGeometry();
    const QSize frame = frameGeometry().size();
    move(std::max(area.left(), std::min(x(), area.right() + 1 - frame.width())),
         std::max(area.top(), std::min(y(), area.bottom() + 1 - frame.height())));
}

void TStatForm::Save() {
    const QString name = FileDialog()(this, true);
    if (name.isEmpty()) return;
    try {
        if (!SaveStatFile(name.toStdString(), Rows_, ReadStatKey())) {
            ShowError(this, "Нет доступа для записи файла статистики !");
            return;
        }
    } catch (const TError& error) {
        ui::ShowMessageCp(this, error.Message(), platform::Cp("Ошибка !"));
        return;
    }
    Reset();
    ui::ShowMessage(this, QString::fromUtf8("Статистика сохранена !"), QString::fromUtf8("Сообщение !"),
                    ui::TMessageIcon::Information);
    Saved_ = true;
}

void TStatForm::Open() {
    const QString name = FileDialog()(this, false);
    if (name.isEmpty()) return;
    Reset();
    try {
        const TStatFileContents contents = OpenStatFile(name.toStdString(), ReadStatKey());
        for (std::size_t r = 0; r < contents.Rows.size(); ++r) {
            const TStatRow& row = contents.Rows[r];
            AddRow(row.Code + " " + row.Name, row.Right, row.Wrong, r == contents.LastRow);
        }
    } catch (const TError& error) {
        Reset();
        ui::ShowMessageCp(this, error.Message(), platform::Cp("Ошибка !"));
    }
}
