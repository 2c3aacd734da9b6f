#pragma once
#include "grammar/answers.h"

#include <functional>
#include <string>
#include <vector>

// One task of a printed variant, as generated.
struct TWorksheetTask {
    std::string Code;      // the topic's three-character code
    std::string Statement; // markup, CP1251
    std::string Solution;  // markup, CP1251
    TEngineAnswer Answers;
    int Kind = 0;
};

// A task as the paper shows it: its number as on the exam paper ("A1",
// "B12", "C1"), the statement without the shared reading text, what the
// learner chooses from or answers to, and the answer as a learner would
// write it. Texts are markup, CP1251.
struct TPaperTask {
    std::string Number;
    std::string Code;
    int Kind = 0;
    std::string Statement;
    std::string Solution;
    std::vector<std::string> Options; // numbered from 1: options, items, then "Группа: ..." lines
    std::vector<std::string> Prompts; // a place to write each
    std::string Key;
};

// A variant: its tasks in sheet order, and in the Russian edition the one
// reading text that tasks [SharedFrom, SharedTo) share, printed once.
struct TPaperVariant {
    int Number = 0;
    std::vector<TPaperTask> Tasks;
    std::string SharedText;
    int SharedFrom = -1;
    int SharedTo = -1;
};

// beforeShuffle runs before the records of each task are drawn, as the
// answer panel draws them. shareText: the tasks from the first A28 one on
// share its reading text (the Russian exam).
TPaperVariant PaperVariant(int number, const std::vector<TWorksheetTask>& tasks, bool shareText,
                           const std::function<void()>& beforeShuffle);

// "A01" -> "A1": the number of the task on the exam paper.
std::string PaperNumber(const std::string& code);
