#pragma once
#include "exam/exam_clock.h"
#include "exam/exam_task.h"
#include "stats/exam_results.h"
#include "stats/exam_score.h"

#include <functional>
#include <string>
#include <vector>

// The minutes with the word in its Russian plural form: "1 минута",
// "3 минуты", "5 минут", "21 минута", "12 минут".
std::string MinutesText(int minutes);

// What the run asks of the main window.
class IExamView {
public:
    virtual ~IExamView() = default;
    // The statement in the task view and the answers in the panel.
    virtual void ShowExamTask(const TExamTask& task) = 0;
    // The panel shows a text instead of entry controls.
    virtual void ShowAnswerText(const std::string& text) = 0;
    virtual void ClearAnswers() = 0;
    virtual void ShowStatement(const std::string& text) = 0;
    virtual void EnableAnswering(bool on) = 0;
    virtual void ShowStatus(const std::string& text) = 0;
    // The selector's items, current item or enabled states changed.
    virtual void UpdateSelector() = 0;
    // The exam has ended: the results window.
    virtual void ShowResults() = 0;
    // The exam closes: the last moment to hand in what was written.
    virtual void HandInDrafts() {}
    // Every second of a running exam: the time left and the time on the task
    // shown; both -1 once the exam has ended or is left.
    virtual void ShowClock(int /*secondsLeft*/, int /*secondsOnTask*/) {}
    // Once when 30 and once when 5 minutes are left.
    virtual void WarnTime(int /*minutesLeft*/) {}
};

// The exam run: the task selector, the countdown in minutes, the time per
// task in 10-second steps and the verdict and points per topic.
class TExamRun {
public:
    enum TTimer { TimeTick = 0, Countdown = 1, SecondTick = 2 };
    static constexpr int kTimeTickMs = 10000;
    static constexpr int kCountdownMs = 60000;
    static constexpr int kSecondTickMs = 1000;

    TExamRun(IExamClock& clock, IExamView& view);

    // Another clock (tests); set before an exam starts.
    void SetClock(IExamClock& clock) { Clock_ = &clock; }

    // The training topics: their labels (the code first) and points.
    void SetTopics(std::vector<std::string> labels, std::function<int(int topic)> points);

    // Starts the exam of the composed tasks with the given minutes.
    void Start(const TGrammatiksTeacher& exam, int durationMinutes);
    // The selector's choice; ignored while the selector is disabled.
    void Select(int item);
    void Previous();
    void Next();
    // The bookkeeping of a verdict ("верно", "неверно" or "не проверено"),
    // then the next task.
    void Verdict(const std::string& word);
    // The bookkeeping alone, when the answer is given; ignored once the exam
    // has ended.
    void Record(const std::string& word);
    // The next unanswered task after a recorded verdict; ignored once the
    // exam has ended.
    void MoveOn();
    // The bookkeeping of a verdict for any item, as Record does for the current one.
    // given is the learner's answer as the answer tab echoes it (markup).
    void RecordItem(int item, const std::string& word, const std::string& given = {});
    // The learner's answer of the current task, kept by its next Record.
    void RecordGiven(const std::string& given);
    // "вернуться позже": a mark the learner sets on a task while the exam runs.
    void ToggleFlag();
    bool Flagged(int item) const;
    // Exam mode is left: both timers off and the selector closed.
    void Leave();

    const std::vector<std::string>& Items() const { return Items_; }
    int Current() const { return Current_; }
    bool SelectorEnabled() const { return SelectorEnabled_; }
    bool UpEnabled() const { return UpEnabled_; }
    bool DownEnabled() const { return DownEnabled_; }
    int RemainingMinutes() const { return Remaining_; }
    // The seconds left of a running exam; 0 once it has ended.
    int SecondsLeft() const;
    bool Running() const { return Running_; }
    // The countdown runs: the exam has started and not yet ended.
    bool InProgress() const;
    bool Answered(int item) const;
    // The verdict word of an item, empty while it is open.
    const std::string& ItemVerdict(int item) const;
    // The learner's answer of an item, empty while it is open.
    const std::string& ItemGiven(int item) const;
    // Each task as the exam stands: its code, whether answered, its points and worth.
    std::vector<TExamItemResult> ItemResults() const;
    // The seconds spent on an item while it was shown.
    int ItemSeconds(int item) const;
    std::vector<TStatStruct2>& Results() { return Results_; }
    const std::vector<std::string>& Labels() const { return Labels_; }
    // The first topic whose label starts with the current item's code; -1 when none.
    int MatchingTopic() const { return MatchingTopicOf(Current_); }
    int MatchingTopicOf(int item) const;

private:
    void ShowCurrent();
    void SetNavigation();
    void StartTimeTick();
    void TimeTickFired();
    void SecondTickFired();
    void ShowClock();
    void CountdownTick();
    void NextTask();
    void End();

    IExamClock* Clock_;
    IExamView& View_;
    const TGrammatiksTeacher* Exam_ = nullptr;
    std::vector<std::string> Labels_;
    std::function<int(int)> Points_;
    std::vector<TStatStruct2> Results_;
    std::vector<std::string> Items_;
    std::vector<std::string> ItemVerdicts_;
    std::vector<std::string> ItemGiven_;
    std::vector<bool> Flags_;
    std::vector<int> ItemSeconds_;
    std::string PendingGiven_;
    int Current_ = -1;
    bool SelectorEnabled_ = false;
    bool UpEnabled_ = false;
    bool DownEnabled_ = false;
    int Remaining_ = 0;
    int DurationSeconds_ = 0;
    int ElapsedSeconds_ = 0;
    bool Warned30_ = false;
    bool Warned5_ = false;
    bool Running_ = false;
};
