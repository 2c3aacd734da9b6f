#pragma once
#include <array>
#include <string>
#include <vector>

// The score of an exam as the exam reports it: points per part (the first
// letter of the task code) and in total out of the maximum, a grade of five
// and the tasks left unanswered.

// The least share of the maximum, in per cent, for the grades 3, 4 and 5.
using TGradeThresholds = std::array<int, 3>;
inline constexpr TGradeThresholds kDefaultGradeThresholds = {30, 55, 80};

// One task of the exam as it ended.
struct TExamItemResult {
    std::string Code;  // three characters, the part letter first
    bool Answered = false;
    int Points = 0;    // earned
    int Maximum = 0;   // what the task is worth
};

struct TExamPartScore {
    char Part = 'A';
    int Points = 0;
    int Maximum = 0;
    friend bool operator==(const TExamPartScore&, const TExamPartScore&) = default;
};

struct TExamScore {
    std::vector<TExamPartScore> Parts; // in the order the parts first come
    int Points = 0;
    int Maximum = 0;
    int Grade = 2;
    std::vector<std::string> Unanswered; // codes, in task order
};

// 2 below the first threshold, else the highest grade whose share is reached.
int GradeOf(int points, int maximum, const TGradeThresholds& thresholds);
TExamScore ScoreExam(const std::vector<TExamItemResult>& items, const TGradeThresholds& thresholds);
// The lines shown under the results, CP1251: "Часть A: 7 из 10", ...,
// "Итого: 15 из 44", "Оценка: 4", "Без ответа: A03, B07" or "Без ответа: нет".
std::vector<std::string> ScoreLines(const TExamScore& score);
