#pragma once
#include "answer/answer_model.h"
#include "answer/qt/answer_check.h"
#include "exam/exam_run.h"
#include "exam/exam_task.h"
#include "grammar/answers.h"
#include "grammar/engine.h"
#include "stats/exam_score.h"
#include "stats/mistake_queue.h"
#include "stats/progress_store.h"
#include "stats/topic_counters.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QPushButton;
class THelpForm;
struct TTopicShare;
struct SelectGrammatik;
class QLabel;
class QToolButton;
class QProgressBar;
class QScrollArea;
class QStatusBar;
class QTimer;
class TAboutForm;
class TClassroomLink;
class TFormForPicture;
class TFormForPrint;
class TPrinterDevice;
class TSelectPartForPrintForm;
class TWaitPrint;
class TEnvironmentForm;
class TFullTestForm;
class TGenerationTasks;
class TQtExamClock;
class TStatForm2;
class TExamReviewForm;
class TLogoForm;
class TMyThread;
class TPictureButton;
class TExamHistoryStore;
class TSelectTeamForm;
class TStatForm;
class TTestPanel;
class TTabControl;
class TToolbar;
class TViewFormula;
namespace platform::qt {
class TApiFont;
}

// The trainer's main window: toolbar, statement, tabs with the answer area,
// the solution and the help, and the status panel. It owns the objects of a
// run and drives the task cycle.
// The windows a run creates after the main window.
struct TRunWindows {
    TAboutForm* About = nullptr;
    TSelectTeamForm* Topics = nullptr;
    TEnvironmentForm* Settings = nullptr;
    TStatForm* Statistics = nullptr;
};

class TMainForm : public QWidget, public IAnswerHost, public IExamView {
    Q_OBJECT
public:
    static constexpr double kSplitterLow = 0.2;
    static constexpr double kSplitterHigh = 0.6;

    // How long the logo stays at start-up.
    static int LogoMilliseconds;

    TMainForm();
    ~TMainForm() override;

    // The windows created after this one; the deferred start-up needs them.
    void SetWindows(const TRunWindows& windows);

    // Commands.
    void ChooseTopic();
    void NewTask();
    void ShowTask();
    void ShowTab();
    void OpenSettings();
    // What OK in the settings window leads to: the present texts and the
    // answer panel redrawn at the size.
    void ChangeFontSize(int size);
    void OpenHelp();
    void ShowAbout();
    void ShowStatistics();
    void Exit();
    void MoveSplitter(int targetTop);
    // "Печать": the chosen views to the printer or into a PDF file.
    void PrintViews();
    // Exam mode: "Экзамен", "Новый экзамен" (by hand: the composition window
    // instead of the start window), "Подготовка"; leaving asks while an
    // exam is in progress.
    void EnterExamMode();
    void NewExam(bool byHand = false);
    void LeaveExamMode();
    void FitSplitterToTask();

    // State of the run, read by tests and by the answer side.
    bool TopicChosen() const { return TopicChosen_; }
    bool TaskGenerated() const { return TaskGenerated_; }
    int TopicIndex() const override { return TopicIndex_; }
    const std::string& GrammarFile() const { return GrammarFile_; }
    const std::string& HelpFile() const { return HelpFile_; }
    const std::string& ShownHelp() const { return ShownHelp_; }
    std::string VersionText() const override { return VersionText_; }
    int ExamMinutes() const { return ExamMinutes_; }
    bool WorkerRunning() const;
    // Waits until the background worker has ended (tests, shutdown).
    void WaitForWorker();
    int SplitterTop() const;
    TViewFormula* TaskView() const { return TaskView_; }
    TViewFormula* SolutionView() const { return SolutionView_; }
    TViewFormula* HelpView() const { return HelpView_; }
    TEngine& Engine() { return Engine_; }
    TTestPanel& AnswerPanel() { return *AnswerPanel_; }
    TSelectPartForPrintForm& PrintPartForm() { return *SelectPartForPrintForm; }
    TWaitPrint& WaitPrintWindow() { return *WaitPrint; }
    TFormForPicture& PictureWindow() { return *FormForPicture; }
    // Called at the end of each stage of a new task (generated, statement
    // laid out, answer panel built), for the benchmark that times them.
    std::function<void(const char* stage)> TaskStageReached;

    // The printers behind the print command (tests give a fake); the queue
    // watch starts over with them.
    void SetPrinterDevice(std::unique_ptr<TPrinterDevice> device);
    bool PrinterBusy() const { return PrinterBusy_; }
    // The queue watch's tick: the pending jobs read, busy above two.
    void TimerPrinterJobTimer();

    // What the answer check asks of the window.
    QWidget* HostWindow() override { return this; }
    bool ExamMode() const override;
    TTopicCounters& Counters() override { return TopicCounters; }
    void EnableAnswering(bool on) override;
    void ShowSolutionTab() override;
    void ExamVerdict(const std::string& verdictWord) override;
    void ShowGeneralError(const std::string& message) override;
    void VerdictGiven(TOutcome outcome, const std::string& summary) override;
    void VerdictTaken(const TAnswerModel& model, TOutcome outcome) override;

    // The class, for tests; null until the deferred start-up.
    TClassroomLink* Classroom() const { return Classroom_.get(); }

    // The exam run and its windows, for tests.
    TExamRun& ExamRun() { return Exam_; }
    TGrammatiksTeacher& ExamList() { return ExamList_; }
    TFullTestForm* ExamStartWindow() const { return FullTestForm; }
    TGenerationTasks* ExamComposition() const { return GenerationTasks; }
    TStatForm2* ExamResultsWindow() const { return StatForm2; }
    // Created when the review is first asked for.
    TExamReviewForm* ExamReviewWindow() const { return ExamReview_; }
    QComboBox* ExamSelector() const { return ComboBox1; }
    QToolButton* PreviousTaskButton() const { return SpeedButtonUp; }
    QToolButton* NextTaskButton() const { return SpeedButtonDown; }
    QToolButton* FlagTaskButton() const { return ExamFlag; }
    QPushButton* ResumeTopicButton() const { return ResumeButton; }
    const TMistakeQueue& Mistakes() const { return Mistakes_; }
    // How the help document is handed to the desktop (tests give another).
    void SetUrlOpener(std::function<bool(const QUrl&)> opener) { UrlOpener_ = std::move(opener); }
    THelpForm* HelpWindow() const { return HelpForm_; }
    bool MistakesMode() const { return MistakesMode_; }
    QLabel* ExamClockLabel() const { return ClockLabel_; }
    QString StatusText() const;
    // The scores of the exams sat in this subject.
    const TExamHistoryStore* ExamHistory() const { return ExamHistory_.get(); }

    // What the exam run asks of the window.
    void ShowExamTask(const TExamTask& task) override;
    void HandInDrafts() override;
    void ShowAnswerText(const std::string& text) override;
    void ClearAnswers() override;
    void ShowStatement(const std::string& text) override;
    void ShowStatus(const std::string& text) override;
    void UpdateSelector() override;
    void ShowResults() override;
    void ShowClock(int secondsLeft, int secondsOnTask) override;
    void WarnTime(int minutesLeft) override;

    // The deferred start-up and shutdown steps, named for the tests.
    static bool ScreenLargeEnough(int width, int height);
    static void SplitVersion(const std::string& text, int& minutes, std::string& version);

signals:
    // The window has closed; the program ends.
    void closed();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class TMyThread;

    void BuildControls();
    void BuildStatusPanel();
    void BuildViews();
    void RegisterFonts();
    void ShowLogo();
    void DeferredStart();
    void RestoreGeometry();
    void SaveGeometry();
    void ApplyFontSizes(int size);
    void ApplyFontSize(TViewFormula& view, int size);
    void LayOutAreas();
    void StartWorker();
    void StopWorker();
    void WorkerFinished();
    void SetNewTaskEnabled(bool on);
    void MarkTaskStage(const char* stage);
    void BuildPrinting();
    void StartPrinterWatch();
    bool RunPrint(const std::string& text, const QString& pdfFile);
    enum class TScrollJump { None, PageDown, PageUp, Start, End };
    // True when the key moved a view and is used up.
    bool HandleKey(QKeyEvent* key);
    void HandleGrammarDisplay(QKeyEvent* key);
    bool HandleWheel(QWidget* target, QWheelEvent* wheel);
    bool ScrollView(TViewFormula& view, int dx, int dy, TScrollJump jump = TScrollJump::None);
    // The view of the selected tab; under "Ваш ответ" the statement.
    TViewFormula& ShownView() const;
    int StatusBarTop() const;
    static std::string ReadEdition();

    // Exam mode.
    void BuildExamControls();
    void LayOutExamSelector();
    void ShowExamControls(bool exam);
    bool HandleExamButtonEvent(QObject* watched, QEvent* event);
    bool ConfirmLeavingExam();
    void KeepExamDraft();
    // Clears the panel and disables answering once the solution is seen.
    void CloseAnswering();
    std::vector<std::string> TopicLabels() const;
    std::vector<int> TopicPointsList();
    // The score of the exam as it stands, by the catalogue's grade thresholds.
    TExamScore ExamScore() const;
    // An ended exam's score goes into the history once.
    void KeepExamScore(const TExamScore& score);
    // Right answers and tries per topic node over the recent days.
    std::vector<TTopicShare> RecentShares() const;
    QString LastTopicPath() const;
    void KeepLastTopic();
    int LastTopicNode() const;
    void BuildResumeOffer();
    // Start-up: "Продолжить: <topic>" when a topic was chosen in an earlier run.
    void OfferLastTopic();
    void ResumeLastTopic();
    void StartTopicNode(int node);
    // "Работа над ошибками": new tasks of the grammars answered wrong until
    // each is answered right twice in a row.
    void StartMistakes();
    // The grammar for the next training task: one answered wrong when its
    // turn has come, else the topic window's balanced choice. False when none.
    bool NextChoice(SelectGrammatik& choice);
    void CountMistake(bool right);
    QString MistakesPath() const;
    void LoadMistakes();
    // "Рекомендуем потренировать": the lines and the node of the first.
    QStringList RecommendedTopics(int& firstNode) const;
    // The review of the exam over the results window.
    void ShowExamReview();
    // A marked-up text to a printer or a PDF file through the print run.
    void PrintMarkup(const std::string& text, bool pdf);
    // No printer: "Принтер не обнаружен." with the offer of a PDF file; true when taken.
    bool OfferPdfWithoutPrinter(QWidget* over);

    // The answer side: the panel in ScrollBox1 and the check.
    void ClearAnswerPanel();
    void DropAnswers();
    void SetAnswerPanelTask();
    void SetAnswerPanelFontSize(int size);
    void FocusFirstAnswerEntry();
    // Tab runs from the toolbar through the answer controls to the answer button.
    void OrderAnswerTabs();
    // The counters and their history between runs (stats/progress_store.h).
    // "math" or "russian": the subject in the user's files and for the class.
    const char* SubjectName() const;
    void LoadProgress();
    void ShowDamagedProgress(const TProgressStore::TLoadReport& report);
    void SaveProgress();
    // The class of the settings; the status line follows it.
    void ConnectClassroom();
    std::vector<std::string> TopicCodes() const;
    void AnswerNow();

    // Controls, named as in the window's design.
    TToolbar* Toolbar = nullptr;
    QWidget* Panel2 = nullptr;
    QWidget* SplitPanel = nullptr;
    TTabControl* TabControl1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    TTestPanel* AnswerPanel_ = nullptr;
    QWidget* FonPanel5 = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* LabelStatus = nullptr;
    QProgressBar* Gauge = nullptr;
    TPictureButton* ImageAnswer = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusScore = nullptr; // the first panel of the status bar
    QLabel* StatusClass = nullptr; // where the class stands; empty without one

    TViewFormula* TaskView_ = nullptr;
    TViewFormula* SolutionView_ = nullptr;
    TViewFormula* HelpView_ = nullptr;

    TAboutForm* AboutForm = nullptr;
    TSelectTeamForm* SelectTeamForm = nullptr;
    TEnvironmentForm* EnvironmentForm = nullptr;
    TStatForm* StatForm = nullptr;
    std::unique_ptr<TLogoForm> LogoForm;
    TFormForPicture* FormForPicture = nullptr;
    TSelectPartForPrintForm* SelectPartForPrintForm = nullptr;
    std::unique_ptr<TWaitPrint> WaitPrint;
    std::unique_ptr<TFormForPrint> FormForPrint;
    std::unique_ptr<TPrinterDevice> Printers;
    QTimer* TimerPrinterJob = nullptr;
    int PrintJobCount = 0;
    bool PrinterBusy_ = false;
    TGenerationTasks* GenerationTasks = nullptr;
    TFullTestForm* FullTestForm = nullptr;
    TStatForm2* StatForm2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QToolButton* SpeedButtonUp = nullptr;
    QToolButton* SpeedButtonDown = nullptr;
    QToolButton* ExamFlag = nullptr;
    TExamReviewForm* ExamReview_ = nullptr;
    QPushButton* ResumeButton = nullptr;
    TMistakeQueue Mistakes_;
    std::function<bool(const QUrl&)> UrlOpener_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    THelpForm* HelpForm_ = nullptr;
    bool MistakesMode_ = false;
    int TaskNumber_ = 0; // training tasks of this run, for the spaced return
    QLabel* ClockLabel_ = nullptr;
    int ClockWarning_ = 0; // the minutes of the last warning, 0 before any
    bool ExamScoreKept_ = false;
    std::unique_ptr<TExamHistoryStore> ExamHistory_;

    TEngine Engine_{100};
    TEngineAnswer Answers;
    std::unique_ptr<TMyThread> Worker;
    TTopicCounters TopicCounters;
    TGrammatiksTeacher ExamList_;
    std::unique_ptr<TQtExamClock> ExamClock;
    TExamRun Exam_;
    // What was typed and not yet sent, per exam item, and the item on show.
    std::vector<TAnswerInput> ExamDrafts_;
    int ShownExamItem_ = -1;
    bool ExamClickedWithCtrl_ = false; // the last release on "Новый экзамен"
    std::unique_ptr<TProgressStore> Progress;
    bool ProgressSaveFailed = false;
    std::unique_ptr<TClassroomLink> Classroom_;
    bool OutboxSaveFailed = false;
    // The exam run the class sees the verdicts under.
    std::string ExamId_;
    // Since the task was shown, for the time a verdict took.
    QElapsedTimer TaskShown;
    std::vector<std::unique_ptr<platform::qt::TApiFont>> Fonts;

    std::string FontError;
    bool FontMissing = false;
    std::string StartDirectory;
    std::string VersionText_;
    int ExamMinutes_ = 0;
    std::string GrammarFile_;
    std::string HelpFile_;
    std::string ShownHelp_;
    int TopicIndex_ = 0;
    bool TopicChosen_ = false;
    bool TaskGenerated_ = false;
    bool AnswerEnabled = false;
    // From the start of a worker until its last step the solution and help
    // views are the worker's; the window leaves them alone.
    bool WorkerOwnsViews = false;
    std::string DebugBuffer;
    int SplitterDragOffset = -1;
    // Verdicts of this run, for the status line.
    int RunRight = 0;
    int RunAnswers = 0;
};
