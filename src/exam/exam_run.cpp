/*
 * Runs one exam on three timers: the countdown ends it, the second tick feeds the clock display
 * and the warnings, and the time tick adds time to a topic's result. Start sets up a list of items
 * from the tasks, Select moves between them, and Verdict stores a result through Record, then goes
 * through MoveOn to the next open item or the end. The countdown timer doubles as the state:
 * InProgress asks whether it is active. SetTopics comes before Start, which resets the results it
 * sized.
 */
#include "exam/exam_run.h"

#include "answer/answer_kind.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

const std::string& SolvedMark() {
    static const std::string mark = platform::Cp("решено");
    return mark;
}

// An answered task says so and shows the answer given, as the answer tab did.
std::string AnsweredText(const std::string& given) {
    const std::string said = platform::Cp("Ответ на эту задачу уже был дан.");
    return given.empty() ? said : said + platform::Cp("\r\n**Ваш ответ:*\r\n") + given;
}

} // namespace

// Picks the Russian plural by the last two digits: 21 gives "минута" and 22 "минуты", but 11 to 14
// take "минут", so 112 does too. abs allows for the -1 that NextTask brings about.
std::string MinutesText(int minutes) {
    const int tens = std::abs(minutes) % 100, last = tens % 10;
    const char* word = tens >= 11 && tens <= 14 ? "минут" : last == 1 ? "минута" : last >= 2 && last <= 4 ? "минуты" : "минут";
    return std::to_string(minutes) + " " + platform::Cp(word);
}

TExamRun::TExamRun(IExamClock& clock, IExamView& view) : Clock_(&clock), View_(view) {}

void TExamRun::SetTopics(std::vector<std::string> labels, std::function<int(int)> points) {
    Labels_ = std::move(labels);
    Points_ = std::move(points);
    Results_.assign(Labels_.size(), TStatStruct2{});
}

bool TExamRun::InProgress() const { return Clock_->Active(Countdown); }

// Reads the state from the item's shown text, where RecordItem puts the mark; dropping the mark
// from that text would reopen the item.
bool TExamRun::Answered(int item) const {
    return item >= 0 && item < static_cast<int>(Items_.size()) &&
           Items_[static_cast<std::size_t>(item)].find(SolvedMark()) != std::string::npos;
}

// Items and labels are matched by their first three characters, so the mark added later does not
// matter: "A28 решено" still finds the label that begins with "A28". The first such label wins,
// and -1 means none.
int TExamRun::MatchingTopicOf(int item) const {
    if (item < 0 || item >= static_cast<int>(Items_.size())) return -1;
    const std::string code = Items_[static_cast<std::size_t>(item)].substr(0, 3);
    for (std::size_t k = 0; k < Labels_.size(); ++k)
        if (Labels_[k].compare(0, 3, code) == 0) return static_cast<int>(k);
    return -1;
}

// Keeps a pointer to the exam, which must outlive the run and keep its tasks, because ShowCurrent
// indexes them by item.
void TExamRun::Start(const TGrammatiksTeacher& exam, int durationMinutes) {
    Exam_ = &exam;
    StartTimeTick();
    Running_ = true;
    // One more than the duration, as the CountdownTick call at the end takes it off at once: 60
    // starts as 61 and shows 60.
    Remaining_ = durationMinutes + 1;
    for (TStatStruct2& r : Results_) r = {std::string(), 10, 0};
    Items_.clear();
    for (const TExamTask& task : exam.Tasks) Items_.push_back(task.Code);
    ItemVerdicts_.assign(Items_.size(), std::string());
    ItemGiven_.assign(Items_.size(), std::string());
    Flags_.assign(Items_.size(), false);
    ItemSeconds_.assign(Items_.size(), 0);
    PendingGiven_.clear();
    DurationSeconds_ = durationMinutes * 60;
    ElapsedSeconds_ = 0;
    // An exam shorter than a warning's time has no such warning.
    Warned30_ = durationMinutes <= 30;
    Warned5_ = durationMinutes <= 5;
    Current_ = Items_.empty() ? -1 : 0;
    if (Current_ == 0) {
        View_.ShowExamTask(exam.Tasks[0]);
        View_.EnableAnswering(!AnsweredByChoosing(exam.Tasks[0].Kind));
    }
    // The selector is set before the first tick, which may end the exam at once.
    SelectorEnabled_ = true;
    UpEnabled_ = false;
    DownEnabled_ = Items_.size() >= 2;
    View_.UpdateSelector();
    Clock_->Start(Countdown, kCountdownMs, [this] { CountdownTick(); });
    Clock_->Start(SecondTick, kSecondTickMs, [this] { SecondTickFired(); });
    CountdownTick();
    if (InProgress()) ShowClock();
}

int TExamRun::SecondsLeft() const { return InProgress() ? std::max(0, DurationSeconds_ - ElapsedSeconds_) : 0; }

void TExamRun::ShowClock() { View_.ShowClock(SecondsLeft(), ItemSeconds(Current_)); }

void TExamRun::SecondTickFired() {
    ++ElapsedSeconds_;
    // Time counts on a task while it is shown unanswered, as the time tick does.
    if (Clock_->Active(TimeTick) && Current_ >= 0 && Current_ < static_cast<int>(ItemSeconds_.size()))
        ++ItemSeconds_[static_cast<std::size_t>(Current_)];
    const int left = SecondsLeft();
    // A 60-minute exam gets here after 1800 seconds; the flag keeps the warning from coming again
    // with every later tick.
    if (!Warned30_ && left <= 30 * 60) {
        Warned30_ = true;
        View_.WarnTime(30);
    }
    if (!Warned5_ && left <= 5 * 60) {
        Warned5_ = true;
        View_.WarnTime(5);
    }
    ShowClock();
}

void TExamRun::Select(int item) {
    if (!SelectorEnabled_ || !Exam_ || item < 0 || item >= static_cast<int>(Items_.size())) return;
    Current_ = item;
    ShowCurrent();
}

void TExamRun::Previous() {
    if (UpEnabled_) Select(Current_ - 1);
}

void TExamRun::Next() {
    if (DownEnabled_) Select(Current_ + 1);
}

// Stops the time tick first, so the interval under way is not charged to the newly shown task, and
// starts it again only for an unanswered one.
void TExamRun::ShowCurrent() {
    Clock_->Stop(TimeTick);
    const TExamTask& task = Exam_->Tasks[static_cast<std::size_t>(Current_)];
    View_.ShowExamTask(task);
    const bool answered = Answered(Current_);
    View_.EnableAnswering(!answered && !AnsweredByChoosing(task.Kind));
    if (answered) View_.ShowAnswerText(AnsweredText(ItemGiven(Current_)));
    else StartTimeTick();
    SetNavigation();
    View_.UpdateSelector();
    if (InProgress()) ShowClock();
}

void TExamRun::SetNavigation() {
    const int count = static_cast<int>(Items_.size());
    UpEnabled_ = count >= 2 && Current_ > 0;
    DownEnabled_ = count >= 2 && Current_ < count - 1;
}

void TExamRun::StartTimeTick() {
    Clock_->Start(TimeTick, kTimeTickMs, [this] { TimeTickFired(); });
}

void TExamRun::TimeTickFired() {
    Clock_->Stop(TimeTick);
    const int topic = MatchingTopic();
    if (topic >= 0) Results_[static_cast<std::size_t>(topic)].Time += 10;
    StartTimeTick();
}

void TExamRun::Verdict(const std::string& word) {
    Record(word);
    MoveOn();
}

// std::exchange empties the pending text, so an answer noted by RecordGiven goes with one verdict
// and cannot stick to the next.
void TExamRun::Record(const std::string& word) { RecordItem(Current_, word, std::exchange(PendingGiven_, std::string())); }

// Works for an item that is not on the screen too, but only the current one turns answering off.
// Nothing is recorded once the countdown has stopped.
void TExamRun::RecordItem(int item, const std::string& word, const std::string& given) {
    if (!Exam_ || item < 0 || item >= static_cast<int>(Items_.size()) || !InProgress()) return;
    const int topic = MatchingTopicOf(item);
    if (topic >= 0) {
        TStatStruct2& result = Results_[static_cast<std::size_t>(topic)];
        result.Verdict = word;
        // A later wrong verdict of the same topic takes the earlier points back.
        result.Points = word == RightVerdict() && Points_ ? Points_(topic) : 0;
    }
    const auto at = static_cast<std::size_t>(item);
    ItemVerdicts_[at] = word;
    ItemGiven_[at] = given;
    Flags_[at] = false; // an answer settles the mark
    std::string& shown = Items_[at];
    // Rebuilt from the first four characters rather than appended to, so a second verdict for the
    // same item does not double the mark.
    shown = shown.substr(0, 4) + " " + SolvedMark();
    View_.UpdateSelector();
    if (item == Current_) View_.EnableAnswering(false);
}

void TExamRun::RecordGiven(const std::string& given) { PendingGiven_ = given; }

void TExamRun::ToggleFlag() {
    if (!SelectorEnabled_ || Current_ < 0 || Answered(Current_)) return;
    Flags_[static_cast<std::size_t>(Current_)] = !Flags_[static_cast<std::size_t>(Current_)];
    View_.UpdateSelector();
}

bool TExamRun::Flagged(int item) const {
    return item >= 0 && item < static_cast<int>(Flags_.size()) && Flags_[static_cast<std::size_t>(item)];
}

namespace {
const std::string& ItemText(const std::vector<std::string>& texts, int item) {
    static const std::string none;
    return item >= 0 && item < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(item)] : none;
}
} // namespace

const std::string& TExamRun::ItemVerdict(int item) const { return ItemText(ItemVerdicts_, item); }

const std::string& TExamRun::ItemGiven(int item) const { return ItemText(ItemGiven_, item); }

int TExamRun::ItemSeconds(int item) const {
    return item >= 0 && item < static_cast<int>(ItemSeconds_.size()) ? ItemSeconds_[static_cast<std::size_t>(item)] : 0;
}

// Counts each item by itself: of two items of one topic, one right and one wrong, the right one
// keeps its points here, although Results_ holds just the topic's last verdict.
std::vector<TExamItemResult> TExamRun::ItemResults() const {
    std::vector<TExamItemResult> results;
    for (int item = 0; item < static_cast<int>(Items_.size()); ++item) {
        const int topic = MatchingTopicOf(item);
        const int worth = topic >= 0 && Points_ ? Points_(topic) : 0;
        const bool right = ItemVerdict(item) == RightVerdict();
        results.push_back({Items_[static_cast<std::size_t>(item)].substr(0, 3), Answered(item), right ? worth : 0, worth});
    }
    return results;
}

void TExamRun::MoveOn() {
    // The time may run out while the verdict window is open.
    if (Exam_ && InProgress() && Answered(Current_)) NextTask();
}

void TExamRun::NextTask() {
    const int count = static_cast<int>(Items_.size());
    // Goes round from the item after the current one: with 4 items and item 2 current it tries 3,
    // 0, 1. The current one is not tried, which MoveOn covers by calling only when it is answered.
    for (int step = 1; step < count; ++step) {
        const int item = (Current_ + step) % count;
        if (Answered(item)) continue;
        Select(item);
        return;
    }
    // CountdownTick lowers this to -1, and End takes -1 as all tasks solved, 0 as time run out.
    Remaining_ = 0;
    CountdownTick();
}

void TExamRun::CountdownTick() {
    --Remaining_;
    if (Running_)
        View_.ShowStatus(platform::Cp("Режим имитации ЕГЭ  ( осталось времени: ") + MinutesText(Remaining_) + " )");
    if (Remaining_ > 0) return;
    End();
}

void TExamRun::End() {
    // Must precede the Stop calls: RecordItem accepts answers only while the countdown is active.
    if (Remaining_ == 0 && InProgress()) View_.HandInDrafts();
    Clock_->Stop(TimeTick);
    Clock_->Stop(Countdown);
    Clock_->Stop(SecondTick);
    View_.ShowClock(-1, -1);
    View_.EnableAnswering(false);
    if (Remaining_ == 0) View_.ShowStatus(platform::Cp(" Время, отведённое на решение задач, ЗАКОНЧИЛОСЬ !!!"));
    else if (Running_) View_.ShowStatus(platform::Cp(" Все задачи экзамена решены."));
    View_.ClearAnswers();
    View_.ShowStatement(platform::Cp("Для начала экзамена нажмите кнопку \"Новый экзамен\""));
    SelectorEnabled_ = UpEnabled_ = DownEnabled_ = false;
    View_.UpdateSelector();
    View_.ShowResults();
}

// Drops the run without handing in drafts or showing results; Running_ goes false so that a later
// End does not announce solved tasks.
void TExamRun::Leave() {
    Clock_->Stop(TimeTick);
    Clock_->Stop(Countdown);
    Clock_->Stop(SecondTick);
    View_.ShowClock(-1, -1);
    Running_ = false;
    // The selector stays closed until the next exam starts.
    SelectorEnabled_ = UpEnabled_ = DownEnabled_ = false;
}
