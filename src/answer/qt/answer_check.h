#pragma once
#include <string>

class QWidget;
class TAnswerModel;
class TTestPanel;
class TTopicCounters;

// What the answer check needs of the main window. The main window
// implements it and, in its AnswerNow handler and on releasing the answer
// button while answering is enabled, calls RunAnswerCheck(*AnswerPanel, *this).
// The check then clears the panel, counts the verdict in Counters() at
// TopicIndex() (training only), disables answering after a right answer,
// selects the solution tab after a wrong one, and calls ExamVerdict. The
// preview takes the font size the main window last gave the panel.
class IAnswerHost {
public:
    virtual ~IAnswerHost() = default;
    // The window the feedback and preview windows are centred on.
    virtual QWidget* HostWindow() = 0;
    // True while the exam task selector is visible.
    virtual bool ExamMode() const = 0;
    // The edition text; "Матем" in it makes typed values numbers.
    virtual std::string VersionText() const = 0;
    virtual TTopicCounters& Counters() = 0;
    virtual int TopicIndex() const = 0;
    virtual void EnableAnswering(bool on) = 0;
    // Selects the tab "Решение" and runs the tab change (which clears the
    // panel and disables answering); no effect in the exam.
    virtual void ShowSolutionTab() = 0;
    // The exam bookkeeping with "верно" or "неверно"; nothing outside the exam.
    virtual void ExamVerdict(const std::string& verdictWord) = 0;
    // Messages other than verdicts and input errors.
    virtual void ShowGeneralError(const std::string& message) = 0;
    // Last step of a verdict, with the learner's answer and the verdict as
    // markup (VerdictSummary) for the answer tab to keep.
    virtual void VerdictGiven(bool /*right*/, const std::string& /*summary*/) {}
    // The verdict with the answer it judged, before the panel is cleared and
    // before the exam moves on (the class receives it).
    virtual void VerdictTaken(const TAnswerModel& /*model*/, bool /*right*/) {}
};

// The answer check on the current task: the main window runs it for the
// answer button (while answering is enabled) and for every AnswerNow event.
// Entries that look like formulas are previewed first; cancelling the
// preview ends the check with nothing changed.
void RunAnswerCheck(TTestPanel& panel, IAnswerHost& host);

// The outcome handler: a verdict shows its feedback window, clears the
// panel, counts it in training, disables answering (after a wrong training
// answer by showing the solution), informs the exam and ends with
// VerdictGiven; an input error
// warns and keeps the entries; any other message goes to the general error
// display.
void HandleAnswerOutcome(const std::string& message, TTestPanel& panel, IAnswerHost& host);
