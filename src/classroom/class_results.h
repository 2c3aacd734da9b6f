#pragma once
#include <string>
#include <vector>

#include "classroom/classroom_store.h"

inline constexpr std::size_t kWrongAnswersPerCode = 5;

// The class results answer: every learner (those without tries too) with
// their codes, and per code the class's tries, rights and most frequent
// wrong answers. Codes and learners come sorted, ties by answer text.
std::string ClassResultsJson(const std::vector<TLearnerInfo>& learners, const std::vector<TCodeTally>& tallies,
                             const std::vector<TWrongAnswerTally>& wrong);

// The exam runs of a class, one per learner and exam, in the order they
// started: points and seconds summed over the run's tasks.
std::string ExamRunsJson(const std::vector<TExamVerdict>& verdicts);
