#pragma once
#include <cstdint>
#include <string>

// One verdict as the server receives and keeps it; texts are UTF-8, as
// they come over the network and go into the store.
struct TVerdictRecord {
    std::string Id;
    std::string Edition;
    std::string Code;
    std::string Grammar;
    int Kind = 0;
    bool Right = false;
    std::string Answer;
    std::string Expected;
    int Seconds = 0;
    int Points = 0;
    std::string Mode;    // "training" or "exam"
    std::string ExamId;  // empty in training
    std::string At;      // ISO 8601 in UTC, "2027-01-03T05:32:51Z"
};

// A stored verdict with the learner who sent it, as the export lists it.
struct TStoredVerdict {
    std::string LearnerName;
    TVerdictRecord Verdict;
};
