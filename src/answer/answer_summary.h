#pragma once
#include "answer/answer_model.h"

#include <string>

// What the answer tab keeps after a verdict, as markup: the learner's answer
// and the verdict, and for a wrong answer where the solution is. Built from
// the input before the panel is cleared.
std::string VerdictSummary(const TAnswerModel& model, bool right);

// The learner's answer as lines, as the answer tab shows it (empty for
// ordering and matching).
std::string GivenAnswer(const TAnswerModel& model);
// The answer in one line of plain text, every kind included, and what the
// task expected in the same form (nothing for an essay).
std::string AnswerLine(const TAnswerModel& model);
std::string ExpectedLine(const TAnswerModel& model);
