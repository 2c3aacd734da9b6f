#pragma once
#include "grammar/answers.h"

#include <cstdint>
#include <string>
#include <vector>

// One task of a composed exam, generated in advance.
struct TExamTask {
    std::string Text;    // the statement, formula markup
    std::string Code;    // the three-character topic code
    TEngineAnswer Answers;
    int Kind = 0;        // the answer kind 0..7
    std::string Grammar; // the grammar file it came from (for the authoring tool)
    std::string Solution; // the path of solution, formula markup, for the review and printed keys
};

// The exam task list the run works through, in generation order.
struct TGrammatiksTeacher {
    std::string InitStr = "InitStr";
    std::int32_t TaskCount = 0;
    std::int32_t CountSum = 0;
    std::vector<TExamTask> Tasks;
};
