// The task cycle: topic, new task, statement, the worker for solution and
// help, and the settings and help commands.
#include "mainwin/main_form.h"

#include "answer/answer_kind.h"
#include "catalogue/qt/select_team_form.h"
#include "formula/glyphs.h"
#include "formula/qt/view_formula.h"
#include "graph/qt/form_for_picture.h"
#include "mainwin/about_form.h"
#include "mainwin/environment_form.h"
#include "mainwin/help_form.h"
#include "mainwin/my_thread.h"
#include "mainwin/tab_control.h"
#include "mainwin/toolbar.h"
#include "platform/qt/qt_text.h"
#include "widgets/message_box.h"
#include "widgets/picture_button.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>

using platform::qt::Utf;

namespace {
const char* const kHelpDocument = "orbelin.html";
} // namespace

void TMainForm::ChooseTopic() {
    Toolbar->RestorePictures();
    if (!SelectTeamForm) return;
    SelectTeamForm->SetShares(RecentShares());
    int first = -1;
    const QStringList recommended = RecommendedTopics(first);
    SelectTeamForm->SetRecommendations(recommended, first);
    SelectTeamForm->SetMistakes(static_cast<int>(Mistakes_.TopicCount()));
    if (!SelectTeamForm->ShowOver(*this)) {
        if (SelectTeamForm->MistakesChosen()) StartMistakes();
        return;
    }
    MistakesMode_ = false;
    ResumeButton->hide();
    KeepLastTopic();
    TopicChosen_ = true;
    NewTask();
}

void TMainForm::NewTask() {
    TaskGenerated_ = true;
    FormForPicture->hide();
    TabControl1->setEnabled(false);
    ++TaskNumber_;
    TSelectTeamForm::TChoice choice;
    if (!NextChoice(choice)) return;
    GrammarFile_ = choice.GrammarFile;
    HelpFile_ = choice.HelpName;
    LabelStatus->setText(Utf(choice.Title));
    TopicIndex_ = choice.Topic;
    // The answer set is built with the task, so a task that fails in either
    // leaves no answer of an earlier task to give for this topic.
    try {
        Engine_.Generate(GrammarFile_);
        Engine_.BuildAnswers(Answers);
        MarkTaskStage("generated");
    } catch (const TError& error) {
        DropAnswers();
        if (error.Message() == OpenFailedMessage())
            ui::ShowMessageCp(this, platform::Cp("Не найден файл: ") + GrammarFile_, platform::Cp("Ошибка !"));
        else
            ui::ShowMessageCp(this, error.Message(), platform::Cp("Orbelin"));
        return;
    }
    SetNewTaskEnabled(true);
    ShowTask();
    MarkTaskStage("statement");
    EnableAnswering(!AnsweredByChoosing(Engine_.PanelKind));
    SetAnswerPanelTask();
    MarkTaskStage("panel");
    TabControl1->setCurrentIndex(0);
    ShowTab();
    FitSplitterToTask();
}

void TMainForm::MarkTaskStage(const char* stage) {
    if (TaskStageReached) TaskStageReached(stage);
}

// The statement area takes the statement's height, within the splitter's range.
void TMainForm::FitSplitterToTask() { MoveSplitter(TaskView_->Top() + TaskView_->ContentHeight() + 25); }

void TMainForm::ShowTask() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::string text = platform::Cp("Выберите тему задачи.");
    if (TopicChosen_) text = Engine_.Section(rkStatement);
    if (ShownHelp_ == TMyThread::SettingsMarker()) text = TaskView_->GetText();
    try {
        TaskView_->SetText(text);
    } catch (const TError& error) {
        ui::ShowMessageCp(this, error.Message(), platform::Cp("Ошибка в окне задачи"));
        QApplication::restoreOverrideCursor();
        return;
    }
    StartWorker();
    QApplication::restoreOverrideCursor();
}

void TMainForm::StartWorker() {
    StopWorker();
    TMyThread::TInput input;
    input.Solution = ShownHelp_ == TMyThread::SettingsMarker() ? SolutionView_->GetText() : Engine_.Section(rkSolution);
    input.HelpFile = HelpFile_;
    input.ShownHelp = ShownHelp_;
    input.CurrentHelp = HelpView_->GetText();
    WorkerOwnsViews = true;
    Worker = std::make_unique<TMyThread>(*this, std::move(input));
    Worker->start();
}

bool TMainForm::WorkerRunning() const { return Worker && !Worker->isFinished(); }

// The worker's steps wait for this thread, so the loop serves them; a
// worker that a timer starts meanwhile is waited for in turn.
void TMainForm::WaitForWorker() {
    while (Worker && !Worker->isFinished()) {
        QEventLoop loop;
        connect(Worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
        connect(Worker.get(), &QObject::destroyed, &loop, &QEventLoop::quit);
        if (!Worker->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (Worker) Worker->wait();
}

// Asked to stop, the worker ends at its next step; only that step is served.
void TMainForm::StopWorker() {
    if (!Worker) return;
    Worker->requestInterruption();
    while (!Worker->wait(QDeadlineTimer(5))) QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    // What it posted is applied before its gauge goes, so none of it shows
    // the gauge again later.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // The next worker lays out a help this one took on but did not show.
    if (Worker->HelpLeftUnshown()) ShownHelp_ = platform::Cp("Нет");
    Worker.reset();
    WorkerOwnsViews = false;
    Gauge->hide();
    LabelStatus->show();
}

void TMainForm::SetNewTaskEnabled(bool on) {
    Toolbar->SetButtonEnabled(2, on);
    Toolbar->SetButtonEnabled(4, on);
}

void TMainForm::OpenSettings() {
    Toolbar->RestorePictures();
    if (!EnvironmentForm || !EnvironmentForm->ShowOver(*this)) return;
    ChangeFontSize(EnvironmentForm->FontSize());
}

void TMainForm::ChangeFontSize(int size) {
    StopWorker();
    TabControl1->setEnabled(false);
    TabControl1->setCurrentIndex(0);
    ShowTab();
    repaint();
    ApplyFontSizes(size);
    ShownHelp_ = TMyThread::SettingsMarker();
    ShowTask();
    FitSplitterToTask();
}

void TMainForm::ApplyFontSizes(int size) {
    for (TViewFormula* view : {TaskView_, SolutionView_, HelpView_}) ApplyFontSize(*view, size);
    SetAnswerPanelFontSize(size);
}

void TMainForm::ApplyFontSize(TViewFormula& view, int size) {
    view.SetTextFontName(formula::TextFaceFor(size));
    view.SetTextSize(size);
    view.SetFormulaSize(size);
    view.SetTextColor(platform::kNavy);
    view.SetFormulaColor(platform::kBlack);
    view.SetTextStyle(0);
    view.SetBackColor(platform::kWhite);
}

// The help document of the data tree, in the desktop's viewer; a missing
// document is left to the viewer to report. Where no viewer opens it, the
// help window of the trainer shows it.
void TMainForm::OpenHelp() {
    Toolbar->RestorePictures();
    const QString path = QString::fromStdString(platform::HostPath(kHelpDocument));
    const QUrl document = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    if (UrlOpener_(document)) return;
    // No viewer on the desktop: the trainer shows the document itself.
    if (!HelpForm_) HelpForm_ = new THelpForm(this);
    HelpForm_->ShowDocument(document);
}

void TMainForm::ShowAbout() {
    Toolbar->RestorePictures();
    if (!AboutForm) return;
    AboutForm->SetVersionText(Utf(VersionText_));
    AboutForm->ShowOver(*this);
}

void TMainForm::Exit() {
    repaint();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 150) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    close();
}
