#include "exam/exam_run.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Cp;
using platform::ToUtf8;

// Records what the run shows.
struct TRecordingView : IExamView {
    // Tasks and plain statements go into the same list, so its last element is whatever the
    // statement area shows at that moment.
    std::vector<std::string> Statements, Texts, Statuses;
    bool Answering = false;
    int Results = 0, Cleared = 0;

    void ShowExamTask(const TExamTask& task) override { Statements.push_back(ToUtf8(task.Text)); }
    void ShowAnswerText(const std::string& text) override { Texts.push_back(ToUtf8(text)); }
    void ClearAnswers() override { ++Cleared; }
    void ShowStatement(const std::string& text) override { Statements.push_back(ToUtf8(text)); }
    void EnableAnswering(bool on) override { Answering = on; }
    void ShowStatus(const std::string& text) override { Statuses.push_back(ToUtf8(text)); }
    void UpdateSelector() override {}
    void ShowResults() override { ++Results; }
    void ShowClock(int left, int onTask) override { Clocks.push_back({left, onTask}); }
    void WarnTime(int minutes) override { Warnings.push_back(minutes); }

    std::vector<std::pair<int, int>> Clocks;
    std::vector<int> Warnings;
};

TGrammatiksTeacher Exam(const std::vector<std::string>& codes) {
    TGrammatiksTeacher exam;
    for (const std::string& code : codes) exam.Tasks.push_back({Cp("Задача ") + code, code, {}, 0, {}});
    // Both totals are set to the number of tasks, as each code stands for one task here.
    exam.TaskCount = exam.CountSum = static_cast<int>(codes.size());
    return exam;
}

class ExamRunTest : public ::testing::Test {
protected:
    ExamRunTest() {
        // The points are the topic index plus one, so A01 earns 1, A02 2 and B01 3. Different
        // values show that points come from the right topic.
        Run.SetTopics({Cp("A01 Первая"), Cp("A02 Вторая"), Cp("B01 Третья")}, [](int topic) { return topic + 1; });
    }

    void Start(const std::vector<std::string>& codes, int minutes) {
        // The exam is kept in the fixture and not in a local variable, so it still exists when the
        // test advances the clock after this function has returned.
        Tasks = Exam(codes);
        Run.Start(Tasks, minutes);
    }
    // The index is that of the topic in SetTopics, not of the task in the exam.
    const TStatStruct2& Result(int topic) { return Run.Results()[static_cast<std::size_t>(topic)]; }

    // Members are initialised in the order of declaration. The clock and the view must stand
    // before the run, which is constructed from both.
    TManualExamClock Clock;
    TRecordingView View;
    TExamRun Run{Clock, View};
    TGrammatiksTeacher Tasks;
};

TEST_F(ExamRunTest, TheCountdownShowsTheFullDurationFirstAndEndsAtZero) {
    Start({"A01", "A02"}, 3);
    EXPECT_EQ(View.Statuses.back(), "Режим имитации ЕГЭ  ( осталось времени: 3 минуты )");
    EXPECT_TRUE(View.Answering);
    EXPECT_FALSE(Run.UpEnabled());
    EXPECT_TRUE(Run.DownEnabled());
    Clock.Advance(2 * 60000);
    EXPECT_EQ(View.Results, 0);
    EXPECT_EQ(View.Statuses.back(), "Режим имитации ЕГЭ  ( осталось времени: 1 минута )");
    Clock.Advance(60000);
    EXPECT_EQ(View.Statuses.back(), " Время, отведённое на решение задач, ЗАКОНЧИЛОСЬ !!!");
    EXPECT_EQ(View.Results, 1);
    EXPECT_FALSE(View.Answering);
    EXPECT_FALSE(Run.SelectorEnabled());
    EXPECT_FALSE(Run.InProgress());
    EXPECT_EQ(View.Statements.back(), "Для начала экзамена нажмите кнопку \"Новый экзамен\"");
    // Nothing was answered: every topic has its 10 seconds and no verdict.
    EXPECT_TRUE(Result(0).Verdict.empty());
}

TEST_F(ExamRunTest, NoMinutesEndTheExamAtOnce) {
    // With no time at all the end comes inside Start, without any tick of the clock.
    Start({"A01"}, 0);
    EXPECT_EQ(View.Statuses.back(), " Время, отведённое на решение задач, ЗАКОНЧИЛОСЬ !!!");
    EXPECT_EQ(View.Results, 1);
    EXPECT_FALSE(Run.SelectorEnabled());
}

TEST_F(ExamRunTest, VerdictsPointsAndTimeAreRecordedPerTopic) {
    Start({"A01", "A02", "B01"}, 60);
    // A task is credited with 10 seconds when it is shown and 10 more at each tick. Ticks at 10
    // and 20 seconds make 30 for the first task; the second gets one tick and ends at 20; the
    // third gets none and stays at 10.
    Clock.Advance(25000); // two ticks on the first task
    Run.Verdict(Cp("верно"));
    EXPECT_EQ(Run.Current(), 1);
    EXPECT_EQ(ToUtf8(Run.Items()[0]), "A01 решено");
    Clock.Advance(10000);
    Run.Verdict(Cp("неверно"));
    // Two of three tasks are answered, so the results must wait for the last verdict.
    EXPECT_EQ(View.Results, 0);
    Run.Verdict(Cp("верно"));
    EXPECT_EQ(View.Statuses.back(), " Все задачи экзамена решены.");
    EXPECT_EQ(View.Results, 1);
    EXPECT_EQ(ToUtf8(Result(0).Verdict), "верно");
    EXPECT_EQ(Result(0).Points, 1);
    EXPECT_EQ(Result(0).Time, 30);
    EXPECT_EQ(ToUtf8(Result(1).Verdict), "неверно");
    EXPECT_EQ(Result(1).Points, 0);
    EXPECT_EQ(Result(1).Time, 20);
    EXPECT_EQ(Result(2).Points, 3);
    EXPECT_EQ(Result(2).Time, 10);
}

TEST_F(ExamRunTest, AnAnsweredTaskIsShownAgainWithoutCountingTime) {
    Start({"A01", "A02"}, 60);
    Run.Verdict(Cp("верно"));
    Run.Previous();
    EXPECT_EQ(Run.Current(), 0);
    EXPECT_EQ(View.Texts.back(), "Ответ на эту задачу уже был дан.");
    EXPECT_FALSE(View.Answering);
    // Six ticks pass while the answered task is on the screen, and its time stays at 10.
    Clock.Advance(60000);
    EXPECT_EQ(Result(0).Time, 10);
    EXPECT_FALSE(Run.UpEnabled());
    Run.Next();
    EXPECT_TRUE(View.Answering);
    EXPECT_FALSE(Run.DownEnabled());
    Clock.Advance(10000);
    // A02 received its first 10 seconds when the verdict on A01 brought it up. Showing it again
    // adds nothing, so a single tick makes 20.
    EXPECT_EQ(Result(1).Time, 20);
}

// The next task is the first unanswered one after the current, from the top after the last.
TEST_F(ExamRunTest, NextTaskWrapsAroundToTheFirstUnanswered) {
    Start({"A01", "A02", "B01"}, 60);
    Run.Select(2);
    Run.Verdict(Cp("верно"));
    EXPECT_EQ(Run.Current(), 0);
    EXPECT_FALSE(Run.UpEnabled());
    EXPECT_TRUE(Run.DownEnabled());
}

TEST_F(ExamRunTest, TasksOfOneCodeShareTheirTopicAndTheLaterVerdictStays) {
    // Both tasks lead to topic 1. The right verdict earns 2 points there, and the wrong one after
    // it must take them back.
    Start({"A02", "A02"}, 60);
    Run.Verdict(Cp("верно"));
    Run.Verdict(Cp("неверно"));
    EXPECT_EQ(ToUtf8(Result(1).Verdict), "неверно");
    EXPECT_EQ(Result(1).Points, 0); // a wrong verdict earns nothing, whatever came before
}

TEST_F(ExamRunTest, TheSelectorIsIgnoredOnceTheExamHasEnded) {
    Start({"A01", "A02"}, 1);
    Clock.Advance(60000);
    // An ignored selection shows nothing, so the number of statements has to stay the same.
    const std::size_t shown = View.Statements.size();
    Run.Select(1);
    EXPECT_EQ(View.Statements.size(), shown);
}

} // namespace

namespace {

// The verdict window is modal: the time may run out while it is open, and
// its verdict then arrives after the end.
TEST_F(ExamRunTest, AVerdictAfterTheEndChangesNothing) {
    Start({"A01", "A02"}, 1);
    Run.Verdict(Cp("верно"));
    Clock.Advance(60000);
    ASSERT_EQ(View.Results, 1);
    // This verdict belongs to the second task, which was still open when the time ran out. It must
    // not mark the topic or the list item, nor show the results a second time.
    Run.Verdict(Cp("верно"));
    EXPECT_TRUE(Result(1).Verdict.empty());
    EXPECT_EQ(Result(1).Points, 0);
    EXPECT_EQ(ToUtf8(Run.Items()[1]), "A02");
    EXPECT_EQ(View.Results, 1);
    EXPECT_EQ(View.Statuses.back(), " Время, отведённое на решение задач, ЗАКОНЧИЛОСЬ !!!");
}

// Leaving a running exam leaves nothing to go on with when exam mode is entered again.
TEST_F(ExamRunTest, ALeftExamCannotBeContinued) {
    Start({"A01", "A02"}, 60);
    Run.Leave();
    EXPECT_FALSE(Run.SelectorEnabled());
    EXPECT_FALSE(Run.UpEnabled());
    EXPECT_FALSE(Run.DownEnabled());
    const std::size_t shown = View.Statements.size();
    Run.Select(1);
    Run.Next();
    EXPECT_EQ(View.Statements.size(), shown);
    // Six tick periods pass after leaving. The time stays at the initial 10 seconds, so the run no
    // longer counts.
    Clock.Advance(60000);
    EXPECT_EQ(Result(0).Time, 10);
    Run.Verdict(Cp("верно"));
    EXPECT_TRUE(Result(0).Verdict.empty());
    EXPECT_EQ(View.Results, 0);
}

// Seconds left every second, the time on the task shown unanswered, each
// warning once, and no clock once the exam is over.
TEST_F(ExamRunTest, TheClockShowsSecondsLeftAndTimeOnTheTaskAndWarnsTwice) {
    Start({"A01", "A02"}, 40);
    EXPECT_EQ(View.Clocks.back(), std::make_pair(2400, 0));
    Clock.Advance(3000);
    EXPECT_EQ(View.Clocks.back(), std::make_pair(2397, 3));
    Run.Next(); // the second task has its own time
    EXPECT_EQ(View.Clocks.back(), std::make_pair(2397, 0));
    Clock.Advance(2000);
    Run.Previous();
    EXPECT_EQ(View.Clocks.back(), std::make_pair(2395, 3));
    Run.Verdict(Cp("верно")); // to the second task
    Run.Previous();
    Clock.Advance(5000); // an answered task gains no time
    EXPECT_EQ(View.Clocks.back(), std::make_pair(2390, 3));
    EXPECT_TRUE(View.Warnings.empty());
    Clock.Advance(590 * 1000 - 1);
    EXPECT_TRUE(View.Warnings.empty());
    Clock.Advance(1);
    EXPECT_EQ(View.Warnings, std::vector<int>{30});
    Clock.Advance(25 * 60 * 1000);
    EXPECT_EQ(View.Warnings, (std::vector<int>{30, 5}));
    Clock.Advance(5 * 60 * 1000);
    EXPECT_EQ(View.Results, 1);
    EXPECT_EQ(View.Clocks.back(), std::make_pair(-1, -1));
    EXPECT_EQ(View.Warnings, (std::vector<int>{30, 5}));
}

// A short exam warns only of what lies inside it.
TEST_F(ExamRunTest, AShortExamHasOnlyTheWarningsWithinIt) {
    Start({"A01"}, 10);
    Clock.Advance(10 * 60 * 1000);
    EXPECT_EQ(View.Warnings, std::vector<int>{5});
}

// The flag is the learner's while the task is open; an answer settles it.
TEST_F(ExamRunTest, AFlagMarksAnOpenTaskUntilItIsAnswered) {
    Start({"A01", "A02", "B01"}, 60);
    Run.ToggleFlag();
    EXPECT_TRUE(Run.Flagged(0));
    Run.Next();
    Run.ToggleFlag();
    Run.ToggleFlag();
    EXPECT_FALSE(Run.Flagged(1));
    Run.Previous();
    Run.Verdict(Cp("неверно"));
    EXPECT_FALSE(Run.Flagged(0));
    Run.Select(0);
    Run.ToggleFlag(); // answered: nothing to come back to
    EXPECT_FALSE(Run.Flagged(0));
}

// The answer given stays with its task: shown when the task is seen again,
// and counted by the score with the worth of every task.
TEST_F(ExamRunTest, TheAnswerGivenIsKeptAndScored) {
    Start({"A01", "A02", "B01"}, 60);
    Run.RecordGiven(Cp("12,5\r\n"));
    Run.Verdict(Cp("верно"));
    Run.Verdict(Cp("неверно")); // no answer recorded: none shown
    Run.Select(0);
    EXPECT_EQ(View.Texts.back(), "Ответ на эту задачу уже был дан.\r\n**Ваш ответ:*\r\n12,5\r\n");
    Run.Select(1);
    EXPECT_EQ(View.Texts.back(), "Ответ на эту задачу уже был дан.");
    EXPECT_EQ(ToUtf8(Run.ItemGiven(0)), "12,5\r\n");
    EXPECT_EQ(ToUtf8(Run.ItemVerdict(1)), "неверно");
    EXPECT_TRUE(Run.ItemVerdict(2).empty());
    const std::vector<TExamItemResult> items = Run.ItemResults();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].Code, "A01");
    EXPECT_TRUE(items[0].Answered);
    EXPECT_EQ(items[0].Points, 1);
    EXPECT_EQ(items[1].Points, 0);
    EXPECT_EQ(items[1].Maximum, 2);
    EXPECT_FALSE(items[2].Answered);
    EXPECT_EQ(items[2].Maximum, 3);
}

} // namespace

TEST(MinutesText, TakesTheRussianPluralForm) {
    const std::pair<int, const char*> cases[] = {
        {0, "0 минут"},     {1, "1 минута"},     {2, "2 минуты"},     {4, "4 минуты"},   {5, "5 минут"},
        {11, "11 минут"},   {12, "12 минут"},    {14, "14 минут"},    {21, "21 минута"}, {22, "22 минуты"},
        {111, "111 минут"}, {181, "181 минута"}, {240, "240 минут"},
    };
    for (const auto& [minutes, text] : cases) EXPECT_EQ(platform::ToUtf8(MinutesText(minutes)), text) << minutes;
}
