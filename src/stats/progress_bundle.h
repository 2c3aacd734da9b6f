#pragma once
#include "stats/progress_file.h"

#include <cstddef>
#include <string>
#include <vector>

// A learner's progress carried to another machine or kept aside: the
// counters, the verdicts per day and the exam scores of one subject in one
// text file. A first line "Orbelin saved progress 1", the subject on the
// second, the progress file's text, then "Orbelin exams 1" and one line per
// exam score as the exam scores file holds them.
struct TProgressBundle {
    std::string Subject;
    TProgressContents Progress;
    std::vector<std::string> Exams; // oldest first
};

std::string EncodeBundle(const TProgressBundle& bundle, const std::vector<std::string>& codes);
// False for a text that is no saved progress at all; damaged lines inside
// are dropped alone and counted in Progress.Dropped.
bool DecodeBundle(const std::string& text, const std::vector<std::string>& codes, TProgressBundle& bundle);

// The exam scores file's text: its header and one line per score.
std::string EncodeExamLines(const std::vector<std::string>& lines);
std::vector<std::string> DecodeExamLines(const std::string& text);

struct TMergeReport {
    std::size_t Verdicts = 0; // verdicts this machine lacked
    std::size_t Exams = 0;    // exam scores this machine lacked
};

// Adds what the bundle holds and the local progress lacks. Per day and
// topic the larger count stands, exam scores are kept once each, so a file
// merged twice, or merged back where it was saved, changes nothing. The
// counters grow by the verdicts that were new, at most by what the bundle's
// own counters still hold (verdicts its machine already saved to a
// statistics file stay out).
TMergeReport MergeBundle(TProgressContents& progress, std::vector<std::string>& exams, const TProgressBundle& bundle,
                         const std::vector<std::string>& codes);
