#pragma once
#include "grammar/answers.h"

#include <functional>
#include <string>
#include <vector>

// One task of a printed variant, as generated.
struct TWorksheetTask {
    std::string Code;      // the topic's three-character code
    std::string Statement; // markup, CP1251
    TEngineAnswer Answers;
    int Kind = 0;
};

// A variant for the printer: the sheet (the ticket header, then each task
// under its number and code with what the learner needs to answer on
// paper: the prompts, or the options, items and categories in the order
// drawn for this sheet) and its answer key (per task the code and the
// expected answer, in the sheet's numbering).
struct TVariantTexts {
    std::string Sheet;
    std::string Key;
};
// beforeShuffle runs before the records of each task are drawn.
TVariantTexts VariantTexts(int variant, const std::vector<TWorksheetTask>& tasks,
                           const std::function<void()>& beforeShuffle);
