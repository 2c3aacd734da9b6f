#pragma once
#include "stats/exam_history.h"
#include "stats/progress_file.h"
#include "stats/topic_counters.h"

#include <string>
#include <vector>

// The learner's progress of one subject as one portable file: the counters,
// their history and the exam scores, each in its own stored form, under a
// first line "Orbelin progress bundle 1" and a line "[progress]",
// "[history]" or "[exams]" before each part.
struct TProgressBundle {
    std::string Progress;
    std::string History;
    std::string Exams;
};

std::string EncodeBundle(const TProgressBundle& bundle);
// Throws TError DamagedProgressMessage() when the text is no bundle.
TProgressBundle DecodeBundle(const std::string& text);

// Merging is idempotent, so a file loaded twice, or a file saved from these
// very counts, counts nothing twice: per topic, and per day and topic, the
// larger count of each kind stays; exams sat are kept once each.
void MergeCounters(TTopicCounters& into, const TTopicCounters& from);
void MergeHistory(TProgressHistory& into, const TProgressHistory& from, const std::vector<std::string>& codes);
std::vector<TExamHistoryEntry> MergeExams(std::vector<TExamHistoryEntry> into, const std::vector<TExamHistoryEntry>& from);
