// Exam mode of the main window: its toolbar commands, the task selector,
// the exam start and the results.
#include "mainwin/main_form.h"

#include "answer/answer_kind.h"
#include "answer/answer_summary.h"
#include "answer/answer_verdict.h"
#include "answer/qt/centre.h"
#include "answer/qt/test_panel.h"
#include "catalogue/catalogue_file.h"
#include "catalogue/qt/select_team_form.h"
#include "classroom/qt/classroom_link.h"
#include "exam/exam_review.h"
#include "exam/qt/exam_review_form.h"
#include "exam/qt/full_test_form.h"
#include "exam/qt/generation_tasks.h"
#include "formula/qt/view_formula.h"
#include "graph/qt/form_for_picture.h"
#include "mainwin/tab_control.h"
#include "mainwin/toolbar.h"
#include "platform/error.h"
#include "platform/qt/qt_text.h"
#include "platform/text.h"
#include "stats/qt/exam_history_store.h"
#include "stats/qt/stat_form2.h"
#include "widgets/message_box.h"
#include "widgets/picture_button.h"

#include <QApplication>
#include <algorithm>
#include <utility>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

namespace {
using platform::qt::Utf;

const int kSelectorWidth = 170;
const int kSelectorHeight = 32;
const int kArrowSize = 28;

// How the selector sets a task apart: answered, marked to come back to, open.
enum class TItemMark { Answered, Flagged, Open };

// Each mark differs in shape as well as colour: a disc with a tick, a flag on a pole, an empty
// ring. The ground is transparent, so the icon sits on whatever colour the list row has.
QIcon SelectorMark(TItemMark mark) {
    QPixmap picture(14, 14);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (mark == TItemMark::Answered) {
        painter.setBrush(QColor(0, 150, 60));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(1, 1, 12, 12);
        // The disc was filled with the pen switched off; the tick is only a line, so it needs a
        // pen again.
        painter.setPen(QPen(Qt::white, 2));
        painter.drawPolyline(QPolygon({QPoint(4, 7), QPoint(6, 10), QPoint(10, 4)}));
    } else if (mark == TItemMark::Flagged) {
        painter.setPen(QPen(QColor(90, 60, 0), 1.5));
        painter.drawLine(3, 1, 3, 13);
        painter.setBrush(QColor(240, 150, 0));
        painter.setPen(Qt::NoPen);
        painter.drawPolygon(QPolygon({QPoint(4, 1), QPoint(13, 4), QPoint(4, 8)}));
    } else {
        painter.setPen(QPen(QColor(120, 120, 120), 1.5));
        painter.drawEllipse(2, 2, 10, 10);
    }
    return QIcon(picture);
}

// The words are UTF-8 literals, so a caller must convert them with fromUtf8. They say in the
// tooltip and the accessible text what the icon shows by colour and shape.
const char* MarkWords(TItemMark mark) {
    return mark == TItemMark::Answered ? "ответ дан" : mark == TItemMark::Flagged ? "вернуться позже" : "без ответа";
}

// Minutes are not carried into hours and seconds are padded to two digits: 65 gives 1:05 and 3725
// gives 62:05.
QString ClockText(int seconds) { return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0')); }
} // namespace

// Needs Toolbar and ClockLabel_ to exist already, since the controls are children of the one and
// ShowExamControls(false) hides the other. GenerationTasks is made first because FullTestForm
// takes a reference to it.
void TMainForm::BuildExamControls() {
    GenerationTasks = new TGenerationTasks(this);
    FullTestForm = new TFullTestForm(this, *GenerationTasks);
    StatForm2 = new TStatForm2(this);

    ComboBox1 = new QComboBox(Toolbar);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(19);
    font.setBold(true);
    ComboBox1->setFont(font);
    ComboBox1->setStyleSheet(QStringLiteral("QComboBox { color: navy; background: rgb(238,238,238); }"));
    // activated comes only from a choice by the user, so the index that UpdateSelector sets never
    // returns here as a new selection.
    connect(ComboBox1, &QComboBox::activated, this, [this](int item) { Exam_.Select(item); });
    const auto arrow = [this](const char* name, Qt::ArrowType type, const char* hint) {
        auto* button = new QToolButton(Toolbar);
        button->setObjectName(QString::fromLatin1(name));
        button->setArrowType(type);
        button->setToolTip(QString::fromUtf8(hint));
        button->setAccessibleName(QString::fromUtf8(hint));
        button->setFixedSize(kArrowSize, kArrowSize);
        return button;
    };
    SpeedButtonUp = arrow("SpeedButtonUp", Qt::UpArrow, "Предыдущая задача");
    SpeedButtonDown = arrow("SpeedButtonDown", Qt::DownArrow, "Следующая задача");
    ExamFlag = new QToolButton(Toolbar);
    ExamFlag->setObjectName(QStringLiteral("ExamFlag"));
    ExamFlag->setCheckable(true);
    ExamFlag->setText(QString::fromUtf8("вернуться позже"));
    ExamFlag->setToolTip(QString::fromUtf8("Отметить задачу, чтобы вернуться к ней позже (Ctrl+L)"));
    ExamFlag->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    ExamFlag->setFixedHeight(kArrowSize);
    ExamFlag->setIcon(SelectorMark(TItemMark::Flagged));
    ExamFlag->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The click has already flipped the button's own check; UpdateSelector later sets it again
    // from Exam_, which holds the real flag.
    connect(ExamFlag, &QToolButton::clicked, this, [this] { Exam_.ToggleFlag(); });
    connect(SpeedButtonUp, &QToolButton::clicked, this, [this] { Exam_.Previous(); });
    connect(SpeedButtonDown, &QToolButton::clicked, this, [this] { Exam_.Next(); });
    ShowExamControls(false);

    connect(Toolbar->Button(6), &TPictureButton::released, this, &TMainForm::EnterExamMode);
    // Ctrl with a click or the right button: the exam is built by hand. Ctrl
    // held for the button's keys (Ctrl+N) starts the standard exam.
    connect(Toolbar->ExamButton(1), &TPictureButton::released, this,
            [this] { NewExam(std::exchange(ExamClickedWithCtrl_, false)); });
    // An event filter sees the mouse release before the button does, so ExamClickedWithCtrl_ is
    // set by the time the released handler above takes it and resets it to false.
    Toolbar->ExamButton(1)->installEventFilter(this);
    connect(Toolbar->ExamButton(2), &TPictureButton::released, this, &TMainForm::LeaveExamMode);
}

bool TMainForm::HandleExamButtonEvent(QObject* watched, QEvent* event) {
    if (watched != Toolbar->ExamButton(1) || event->type() != QEvent::MouseButtonRelease) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Written at each mouse release, so a plain click also clears the value. Returning false for
    // the left button lets the button go on to emit released, which starts the exam; the right
    // button is dealt with here and goes no further.
    ExamClickedWithCtrl_ = mouse->button() == Qt::LeftButton && (mouse->modifiers() & Qt::ControlModifier);
    if (mouse->button() != Qt::RightButton) return false;
    NewExam(true);
    return true;
}

// Places the controls from right to left, each from the position of the one before, so the order
// matters. In a window 1000 wide the list starts at 810, the down arrow at 776, the up arrow at
// 744, and the flag button ends at 734.
void TMainForm::LayOutExamSelector() {
    const int top = (TToolbar::kHeight - kSelectorHeight) / 2;
    ComboBox1->setGeometry(width() - kSelectorWidth - 20, top, kSelectorWidth, kSelectorHeight);
    SpeedButtonDown->move(ComboBox1->x() - kArrowSize - 6, top + (kSelectorHeight - kArrowSize) / 2);
    SpeedButtonUp->move(SpeedButtonDown->x() - kArrowSize - 4, SpeedButtonDown->y());
    // The width depends on the text and icon, so the button takes its size before its left edge is
    // worked out from it.
    ExamFlag->adjustSize();
    ExamFlag->move(SpeedButtonUp->x() - ExamFlag->width() - 10, SpeedButtonDown->y());
}

// This is also what switches the mode, since ExamMode() reads the visibility of ComboBox1. The
// clock is only hidden here; ShowClock brings it up once there is time to show.
void TMainForm::ShowExamControls(bool exam) {
    ComboBox1->setVisible(exam);
    SpeedButtonUp->setVisible(exam);
    SpeedButtonDown->setVisible(exam);
    ExamFlag->setVisible(exam);
    if (!exam) ClockLabel_->hide();
}

// isHidden tells only of an explicit hide, whereas isVisible would also be false while the whole
// window is not shown, and the mode would seem to change with it. The pointer is null until
// BuildExamControls has run.
bool TMainForm::ExamMode() const { return ComboBox1 && !ComboBox1->isHidden(); }

QString TMainForm::StatusText() const { return LabelStatus->text(); }

std::vector<std::string> TMainForm::TopicLabels() const {
    std::vector<std::string> labels;
    if (!SelectTeamForm) return labels;
    for (int k = 0; k < SelectTeamForm->TopicCount(); ++k) labels.push_back(SelectTeamForm->TopicCode(k));
    return labels;
}

// What each answered topic is worth, -1 where the heading has no points
// (the scoring reported that already).
std::vector<int> TMainForm::TopicPointsList() {
    std::vector<int> points;
    const std::vector<TStatStruct2>& results = Exam_.Results();
    // One value is pushed for each result, so the list stays parallel to Results(). A topic with
    // no verdict yet gets -1 too, whatever its heading is worth.
    for (std::size_t k = 0; k < results.size(); ++k) {
        const auto value = SelectTeamForm && !results[k].Verdict.empty()
                               ? SelectTeamForm->Topics().PointsOf(static_cast<int>(k))
                               : std::nullopt;
        points.push_back(value.value_or(-1));
    }
    return points;
}

// Brings the window to an empty exam screen without starting anything: answering stays off until
// NewExam. When the mode is already on, only the toolbar pictures are restored and a running exam
// is left alone.
void TMainForm::EnterExamMode() {
    Toolbar->RestorePictures();
    if (ExamMode()) return;
    StopWorker();
    // As a new task does, each mode change and exam task closes the picture.
    FormForPicture->hide();
    // ShowTab reads the current index, so the index is set first. The direct call lays out the
    // answer tab even when it was the current one already.
    TabControl1->setCurrentIndex(0);
    ShowTab();
    TabControl1->SetExamTabs(true);
    TabControl1->setEnabled(true);
    Toolbar->SetExamMode(true);
    ShowExamControls(true);
    StatusScore->hide(); // the training score is no exam score
    ResumeButton->hide();
    UpdateSelector();
    ClearAnswerPanel();
    EnableAnswering(false);
    ShowStatement(platform::Cp("Для начала экзамена нажмите кнопку \"Новый экзамен\""));
    LabelStatus->setText(QStringLiteral(" "));
}

// Both ways of composing fill ExamList_, and both may be cancelled. The return then comes before
// the worker, the drafts, the exam id and the clock warning are touched.
void TMainForm::NewExam(bool byHand) {
    Toolbar->RestorePictures();
    if (!ExamMode()) return;
    TExamComposer& composer = GenerationTasks->Composer();
    // The function looks up SelectTeamForm when it is called, not now. Without that form each
    // position gets the same weight, 1.
    composer.SetWeights([this](int topic, int position) {
        return SelectTeamForm ? SelectTeamForm->Topics().Weight(topic, position) : 1;
    });
    composer.SetRussian(IsRussianEdition(VersionText_));
    if (byHand) {
        if (!GenerationTasks->ComposeByHand(ExamList_)) return;
    } else {
        FullTestForm->SetExamList(&ExamList_);
        CentreOn(FullTestForm, this);
        if (FullTestForm->exec() != QDialog::Accepted) return;
    }
    StopWorker();
    TaskGenerated_ = true;
    FormForPicture->hide();
    // VerdictTaken copies this id into each exam verdict, which ties the answers of one exam
    // together.
    ExamId_ = NewVerdictId();
    ExamDrafts_.assign(ExamList_.Tasks.size(), TAnswerInput{});
    // With no item shown, the next ShowExamTask keeps no draft. Otherwise the text still in the
    // panel from earlier would be stored as a draft of the new exam.
    ShownExamItem_ = -1;
    ClockWarning_ = 0;
    // Lets KeepExamScore write one history record for this exam.
    ExamScoreKept_ = false;
    Exam_.Start(ExamList_, ExamMinutes_);
    FocusFirstAnswerEntry();
}

// True means that leaving may go on. The question is asked only while an exam is running;
// otherwise the first operand settles it without a dialog.
bool TMainForm::ConfirmLeavingExam() {
    return !Exam_.InProgress() ||
           ui::AskYesNo(this, QString::fromUtf8("Экзамен не закончен. Выйти?"), QString::fromUtf8("Орбелин"));
}

void TMainForm::LeaveExamMode() {
    Toolbar->RestorePictures();
    if (!ExamMode() || !ConfirmLeavingExam()) return;
    Toolbar->SetExamMode(false);
    // ExamMode() is false from here on, so a verdict that arrives later is ignored by ExamVerdict.
    ShowExamControls(false);
    StatusScore->show();
    FormForPicture->hide();
    Exam_.Leave();
    SetNewTaskEnabled(false);
    EnableAnswering(false);
    ShowStatement(platform::Cp("Выберите тему задачи."));
    LabelStatus->setText(QStringLiteral(" "));
    ClearAnswerPanel();
    TabControl1->SetExamTabs(false);
    TabControl1->setEnabled(false);
    ShownHelp_ = platform::Cp("Нет");
}

void TMainForm::ExamVerdict(const std::string& verdictWord) {
    if (!ExamMode()) return;
    // The answer is read from the panel and stored before the verdict, while the panel still holds
    // the task being judged.
    Exam_.RecordGiven(GivenAnswer(AnswerPanel_->Model()));
    Exam_.Record(verdictWord);
}

// Only typed entries are kept: options and items are shuffled anew.
void TMainForm::KeepExamDraft() {
    // Item -1 means that no exam task has been shown yet. The upper check keeps the index inside
    // the drafts of the present exam.
    if (ShownExamItem_ < 0 || ShownExamItem_ >= static_cast<int>(ExamDrafts_.size())) return;
    TAnswerInput& draft = ExamDrafts_[static_cast<std::size_t>(ShownExamItem_)];
    // An answered task or one of another kind gets an empty draft, which also wipes an older one;
    // ShowExamTask restores nothing from a draft without entries.
    draft = IsTypedKind(AnswerPanel_->Kind()) && !Exam_.Answered(ShownExamItem_) ? AnswerPanel_->SaveInput() : TAnswerInput{};
}

// An essay written and not sent when the exam closes is handed in as one sent.
void TMainForm::HandInDrafts() {
    // The text on screen lives only in the panel until this call, so without it the essay being
    // written at that moment would be missed.
    KeepExamDraft();
    for (std::size_t item = 0; item < ExamDrafts_.size() && item < ExamList_.Tasks.size(); ++item) {
        const auto& entries = ExamDrafts_[item].Entries;
        // Spaces and line ends alone do not count as writing: an entry of two spaces is blank,
        // while one letter in a single entry is enough.
        const bool written = std::any_of(entries.begin(), entries.end(),
                                         [](const std::string& e) { return e.find_first_not_of(" \r\n") != std::string::npos; });
        if (ExamList_.Tasks[item].Kind != akUnchecked || !written || Exam_.Answered(static_cast<int>(item))) continue;
        std::string given;
        for (const std::string& entry : entries) given += PlainAnswerText(entry) + "\r\n";
        // Recorded by item number, because these tasks need not be the current one. The given text
        // holds all entries in order, each closed by a line end.
        Exam_.RecordItem(static_cast<int>(item), EssayVerdictWord(), given);
    }
}

void TMainForm::ShowExamTask(const TExamTask& task) {
    GrammarFile_ = task.Grammar;
    FormForPicture->hide();
    ShowStatement(task.Text);
    // Must come before the next two steps: it saves the panel's text under the old ShownExamItem_,
    // and SetTask then replaces the contents of the panel.
    KeepExamDraft();
    ShownExamItem_ = Exam_.Current();
    AnswerPanel_->SetTask(task.Answers, task.Kind);
    if (ShownExamItem_ >= 0 && ShownExamItem_ < static_cast<int>(ExamDrafts_.size()) &&
        !ExamDrafts_[static_cast<std::size_t>(ShownExamItem_)].Entries.empty())
        AnswerPanel_->RestoreInput(ExamDrafts_[static_cast<std::size_t>(ShownExamItem_)]);
    OrderAnswerTabs();
    // Uses the height of the statement set above, so it comes after ShowStatement. A view at 60
    // with 200 of content asks for 285; MoveSplitter holds that within its limits.
    MoveSplitter(TaskView_->Top() + TaskView_->ContentHeight() + 25);
}

void TMainForm::ShowAnswerText(const std::string& text) { AnswerPanel_->ShowText(text); }

void TMainForm::ClearAnswers() { ClearAnswerPanel(); }

void TMainForm::ShowStatement(const std::string& text) {
    // A statement that cannot be shown ends in a message, not in an exception through the caller,
    // so ShowExamTask still sets up the answer panel.
    try {
        TaskView_->SetText(text);
    } catch (const TError& error) {
        ui::ShowMessageCp(this, error.Message(), platform::Cp("Ошибка в окне задачи"));
    }
}

void TMainForm::ShowStatus(const std::string& text) { LabelStatus->setText(Utf(text)); }

void TMainForm::UpdateSelector() {
    // Refilling the list and setting its index would emit change signals although the user chose
    // nothing.
    const QSignalBlocker block(ComboBox1);
    const auto& items = Exam_.Items();
    // The list is rebuilt only when the number of tasks differs. An exam of the same length reuses
    // the rows, which is why the loop below writes each text anew.
    if (ComboBox1->count() != static_cast<int>(items.size())) {
        ComboBox1->clear();
        for (const std::string& item : items) ComboBox1->addItem(Utf(item));
    }
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        // An answer outranks a flag: a task that was flagged and then answered shows as answered.
        const TItemMark mark = Exam_.Answered(i) ? TItemMark::Answered : Exam_.Flagged(i) ? TItemMark::Flagged : TItemMark::Open;
        const QString text = Utf(items[static_cast<std::size_t>(i)]);
        ComboBox1->setItemText(i, text);
        ComboBox1->setItemIcon(i, SelectorMark(mark));
        ComboBox1->setItemData(i, mark == TItemMark::Flagged ? QColor(170, 90, 0) : mark == TItemMark::Answered ? QColor(0, 110, 40) : QColor(Qt::black),
                               Qt::ForegroundRole);
        const QString said = QStringLiteral("%1: %2").arg(text.left(3), QString::fromUtf8(MarkWords(mark)));
        ComboBox1->setItemData(i, said, Qt::ToolTipRole);
        ComboBox1->setItemData(i, said, Qt::AccessibleTextRole);
    }
    ComboBox1->setCurrentIndex(Exam_.Current());
    // Only an unanswered current task can be flagged. The index is tested before Answered is asked
    // about it.
    ExamFlag->setEnabled(Exam_.SelectorEnabled() && Exam_.Current() >= 0 && !Exam_.Answered(Exam_.Current()));
    // setChecked does not emit clicked, so showing the state does not toggle the flag in Exam_.
    ExamFlag->setChecked(Exam_.Flagged(Exam_.Current()));
    ComboBox1->setEnabled(Exam_.SelectorEnabled());
    SpeedButtonUp->setEnabled(Exam_.UpEnabled());
    SpeedButtonDown->setEnabled(Exam_.DownEnabled());
}

void TMainForm::ShowClock(int secondsLeft, int secondsOnTask) {
    // A negative time means there is no clock to show.
    if (secondsLeft < 0) {
        ClockLabel_->hide();
        return;
    }
    QString text = QString::fromUtf8("Осталось %1 · на этой задаче %2").arg(ClockText(secondsLeft), ClockText(secondsOnTask));
    // Once WarnTime has set a limit, the prefix and colour stay until NewExam resets it. A limit
    // of 10 gives orange text, 5 or less white on red, and 0 the plain blue without a prefix.
    if (ClockWarning_ > 0) text = QString::fromUtf8("Меньше %1 минут! ").arg(ClockWarning_) + text;
    ClockLabel_->setText(text);
    ClockLabel_->setAccessibleName(text);
    ClockLabel_->setStyleSheet(ClockWarning_ == 0 ? QStringLiteral("color: rgb(0,0,90)")
                               : ClockWarning_ > 5 ? QStringLiteral("color: rgb(190,100,0)")
                                                   : QStringLiteral("color: white; background: rgb(200,30,30)"));
    ClockLabel_->show();
}

void TMainForm::WarnTime(int minutesLeft) {
    // Only stores the limit and beeps; the label changes at the next ShowClock.
    ClockWarning_ = minutesLeft;
    QApplication::beep();
}

TExamScore TMainForm::ExamScore() const {
    TGradeThresholds thresholds = kDefaultGradeThresholds;
    try {
        // The catalogue is read again at each call. Thresholds set there replace the defaults as a
        // whole; without them the defaults stand.
        if (const auto teachers = ReadCatalogue().GradeThresholds) thresholds = *teachers;
    } catch (const TError&) {
        // The catalogue was read at start; a fault of it now leaves our thresholds.
    }
    return ScoreExam(Exam_.ItemResults(), thresholds);
}

void TMainForm::KeepExamScore(const TExamScore& score) {
    // ShowResults may run many times, during an exam and after it. Only the first call after the
    // end of a non-empty exam gets past this line.
    if (ExamScoreKept_ || Exam_.InProgress() || Exam_.Items().empty() || !ExamHistory_) return;
    // Set before the write, so a failed write is reported once and not tried again each time the
    // results are opened.
    ExamScoreKept_ = true;
    if (!ExamHistory_->Add(score.Points, score.Maximum, score.Grade))
        ui::ShowMessage(this, QString::fromUtf8("Не удалось записать историю экзаменов в файл\n%1").arg(QDir::toNativeSeparators(ExamHistory_->Path())),
                        QString::fromUtf8("Ошибка"));
}

void TMainForm::ShowExamReview() {
    // Created at first use and then kept, with StatForm2 as its parent. The font size and the text
    // are set at each opening, so they follow the present statement size and exam.
    if (!ExamReview_)
        ExamReview_ = new TExamReviewForm(StatForm2, [this](const std::string& text, bool pdf) { PrintMarkup(text, pdf); });
    ApplyFontSize(ExamReview_->View(), TaskView_->TextSize());
    std::string failure;
    if (!ExamReview_->SetReview(ExamReviewText(ExamList_, Exam_), failure))
        ui::ShowMessageCp(this, failure, platform::Cp("Ошибка в окне разбора"));
    CentreOn(ExamReview_, StatForm2);
    ExamReview_->exec();
}

void TMainForm::ShowResults() {
    if (!StatForm2) return;
    const TExamScore score = ExamScore();
    KeepExamScore(score);
    StatForm2->SetScore(Exam_.Items().empty() ? std::vector<std::string>() : ScoreLines(score));
    // The review is of an exam that has ended.
    StatForm2->SetReviewAction(Exam_.Items().empty() || Exam_.InProgress() ? std::function<void()>() : [this] { ShowExamReview(); });
    // The exam ended while its results were open: the open window turns to the final ones.
    if (StatForm2->isVisible()) return StatForm2->Fill(Exam_.Results(), TopicLabels(), TopicPointsList());
    // Results saved while the exam runs are not taken from it.
    StatForm2->ShowExam(Exam_.Results(), TopicLabels(), TopicPointsList(), this, [this] { return !Exam_.InProgress(); });
}
