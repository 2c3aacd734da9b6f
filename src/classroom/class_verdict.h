#pragma once
#include <string>

// One verdict as the class receives it. Texts are CP1251 like the rest of
// the core; the sender converts them at the network.
struct TClassVerdict {
    std::string Id;       // unique per verdict, so a retried post counts once
    std::string Edition;  // "math" or "russian"
    std::string Code;     // the task code, "B01"
    std::string Grammar;  // the grammar file the task came from
    int Kind = 0;         // the answer kind, 0..7
    bool Right = false;
    std::string Answer;   // what the learner gave
    std::string Expected; // what the task expected
    int Seconds = 0;      // time spent on the task
    int Points = 0;       // exam points earned; 0 in training
    std::string Mode;     // "training" or "exam"
    std::string ExamId;   // the exam run; empty in training
    std::string At;       // when, ISO 8601 in UTC
    friend bool operator==(const TClassVerdict&, const TClassVerdict&) = default;
};

inline const char* const kTrainingMode = "training";
inline const char* const kExamMode = "exam";
