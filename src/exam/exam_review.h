#pragma once
#include "exam/exam_run.h"
#include "exam/exam_task.h"

#include <string>

// The review of an exam as one marked-up text (CP1251): every task in turn
// under a header with its number, code and verdict, its statement, the
// learner's answer, the right answer and the worked solution.
std::string ExamReviewText(const TGrammatiksTeacher& exam, const TExamRun& run);

// The answer the task's answer set expects, one line each (CR LF); for an
// essay, where to compare it.
std::string RightAnswerText(const TExamTask& task);
