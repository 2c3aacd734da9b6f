#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The exam result of one topic of the training catalogue.
struct TStatStruct2 {
    std::string Verdict;  // empty (not answered), "верно" or "неверно"
    std::int32_t Time = 0; // seconds, in steps of 10
    std::int32_t Points = 0;
};

// One row of the exam results window and of a ".st2" file.
struct TExamRow {
    std::string Code;
    std::string Name;
    std::string Verdict;
    std::int32_t Time = 0; // seconds
    std::int32_t Points = 0;
    friend bool operator==(const TExamRow&, const TExamRow&) = default;
};

// "верно" in CP1251.
const std::string& RightVerdict();

// Below 100 seconds "t сек."; from 100 on the started minutes t / 60 + 1,
// two digits at least, and " мин.".
std::string ExamTimeText(std::int32_t seconds);
inline constexpr std::int32_t kFirstSecondInMinutes = 100;
bool ShownInMinutes(std::int32_t seconds);

// The totals under the rows.
struct TExamTotals {
    int Right = 0;
    std::int64_t Seconds = 0; // of the rows shown in seconds
    std::int64_t Minutes = 0; // of the rows shown in minutes
    std::int64_t Points = 0;

    void Add(const TExamRow& row);
    // (seconds / 60 + minutes) " мин."
    std::string TimeText() const;
};

TExamRow ExamRowFromLabel(const std::string& label, const std::string& verdict, std::int32_t time, std::int32_t points);

// The answered topics in topic order, at most 100.
std::vector<TExamRow> RowsFromResults(const std::vector<TStatStruct2>& results, const std::vector<std::string>& labels);

// After a saved close: every verdict empty and all points 0; times stay.
void ClearVerdicts(std::vector<TStatStruct2>& results);
