/*
 * Turns the exam results of the topics into table rows, time texts and totals. RowsFromResults
 * picks the answered topics, and TExamTotals sums rows one Add at a time. The limit in
 * ShownInMinutes decides both a row's text and the sum its time goes into, so the two agree.
 */
#include "stats/exam_results.h"

#include "platform/text.h"
#include "stats/stat_rows.h"

const std::string& RightVerdict() {
    static const std::string word = platform::Cp("верно");
    return word;
}

bool ShownInMinutes(std::int32_t seconds) { return seconds >= kFirstSecondInMinutes; }

std::string ExamTimeText(std::int32_t seconds) {
    if (!ShownInMinutes(seconds)) return std::to_string(seconds) + platform::Cp(" сек.");
    // 99 gives "99 сек.", 100 gives 100 / 60 + 1 = 2 and so "02 мин.", 600 gives "11 мин.".
    const std::string minutes = std::to_string(seconds / 60 + 1);
    return (minutes.size() == 1 ? "0" + minutes : minutes) + platform::Cp(" мин.");
}

void TExamTotals::Add(const TExamRow& row) {
    // A byte comparison, so the verdict must be in CP1251 too.
    if (row.Verdict == RightVerdict()) ++Right;
    if (ShownInMinutes(row.Time)) Minutes += row.Time / 60 + 1;
    else Seconds += row.Time;
    Points += row.Points;
}

// Rows of 50, 40 and 130 seconds give Seconds 90 and Minutes 3, so 90 / 60 + 3 = 4; the odd 30
// seconds are dropped.
std::string TExamTotals::TimeText() const { return std::to_string(Seconds / 60 + Minutes) + platform::Cp(" мин."); }

TExamRow ExamRowFromLabel(const std::string& label, const std::string& verdict, std::int32_t time, std::int32_t points) {
    const TStatRow named = RowFromLabel(label, 0, 0);
    return {named.Code, named.Name, verdict, time, points};
}

std::vector<TExamRow> RowsFromResults(const std::vector<TStatStruct2>& results, const std::vector<std::string>& labels) {
    std::vector<TExamRow> rows;
    // The limit counts rows, not topics: unanswered topics use up none of it.
    for (std::size_t topic = 0; topic < results.size() && rows.size() < kMaxStatRows; ++topic) {
        const TStatStruct2& r = results[topic];
        if (r.Verdict.empty()) continue;
        // A topic beyond the labels still gets its row, made from an empty label.
        rows.push_back(ExamRowFromLabel(topic < labels.size() ? labels[topic] : std::string(), r.Verdict, r.Time, r.Points));
    }
    return rows;
}

void ClearVerdicts(std::vector<TStatStruct2>& results) {
    for (TStatStruct2& r : results) {
        // The empty verdict is what makes RowsFromResults pass over the topic, even though its
        // time remains.
        r.Verdict.clear();
        r.Points = 0;
    }
}
