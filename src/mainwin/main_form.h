#pragma once
#include "answer/qt/answer_check.h"
#include "grammar/answers.h"
#include "grammar/engine.h"
#include "stats/topic_counters.h"

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QProgressBar;
class QScrollArea;
class QStatusBar;
class TAboutForm;
class TEnvironmentForm;
class TLogoForm;
class TMyThread;
class TPictureButton;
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

class TMainForm : public QWidget, public IAnswerHost {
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
    void OpenHelp();
    void ShowAbout();
    void ShowStatistics();
    void Exit();
    void MoveSplitter(int targetTop);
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

    // What the answer check asks of the window.
    QWidget* HostWindow() override { return this; }
    bool ExamMode() const override { return false; }
    TTopicCounters& Counters() override { return TopicCounters; }
    void EnableAnswering(bool on) override;
    void ShowSolutionTab() override;
    void ExamVerdict(const std::string&) override {}
    void ShowGeneralError(const std::string& message) override;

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
    void ApplyFontSizes();
    void ApplyFontSize(TViewFormula& view, int size);
    void LayOutAreas();
    void StartWorker();
    void StopWorker();
    void WorkerFinished();
    void SetNewTaskEnabled(bool on);
    enum class TScrollJump { None, PageDown, PageUp, Start, End };
    void HandleKey(QKeyEvent* key);
    void HandleGrammarDisplay(QKeyEvent* key);
    bool HandleWheel(QWheelEvent* wheel);
    // Moves the solution and help views, each only where its bar shows.
    bool ScrollViews(int dx, int dy, TScrollJump jump = TScrollJump::None);
    int StatusBarTop() const;
    static std::string ReadEdition();

    // The answer side: the panel in ScrollBox1 and the check.
    void ClearAnswerPanel();
    void SetAnswerPanelTask();
    void SetAnswerPanelFontSize(int size);
    void FocusFirstAnswerEntry();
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

    TViewFormula* TaskView_ = nullptr;
    TViewFormula* SolutionView_ = nullptr;
    TViewFormula* HelpView_ = nullptr;

    TAboutForm* AboutForm = nullptr;
    TSelectTeamForm* SelectTeamForm = nullptr;
    TEnvironmentForm* EnvironmentForm = nullptr;
    TStatForm* StatForm = nullptr;
    std::unique_ptr<TLogoForm> LogoForm;

    TEngine Engine_{100};
    TEngineAnswer Answers;
    std::unique_ptr<TMyThread> Worker;
    TTopicCounters TopicCounters;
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
};
