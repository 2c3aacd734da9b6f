#pragma once
#include "answer/answer_model.h"
#include "answer/answer_verdict.h"

#include <string>

// What the answer tab keeps after a verdict, as markup: the learner's answer
// and the verdict, and for a wrong answer where the solution is. Built from
// the input before the panel is cleared. An essay is kept, not judged: the
// summary says so and points to the plan and criteria.
std::string VerdictSummary(const TAnswerModel& model, TOutcome outcome);

// The learner's answer alone, one line each (CR LF): values as typed, the
// options chosen, the items in their places.
std::string GivenAnswer(const TAnswerModel& model);
// The answer in one line of plain text, every kind included, and what the
// task expected in the same form (nothing for an essay).
std::string AnswerLine(const TAnswerModel& model);
std::string ExpectedLine(const TAnswerModel& model);
