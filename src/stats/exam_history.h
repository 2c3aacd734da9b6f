#pragma once
#include <string>
#include <vector>

// The scores of the exams sat, oldest first, kept in a plain text file of
// the user's data folder beside the training progress: a first line
// "Orbelin exams 1", then per exam "YYYY-MM-DDTHH:MM<TAB>points<TAB>maximum<TAB>grade",
// each line ended by a line feed.
struct TExamHistoryEntry {
    std::string When; // YYYY-MM-DDTHH:MM, local time
    int Points = 0;
    int Maximum = 0;
    int Grade = 2;
    friend bool operator==(const TExamHistoryEntry&, const TExamHistoryEntry&) = default;
};

std::string EncodeExamHistory(const std::vector<TExamHistoryEntry>& entries);
// Keeps every line that reads; dropped counts the others. A text without the
// first line reads as empty, all its lines dropped.
std::vector<TExamHistoryEntry> DecodeExamHistory(const std::string& text, int& dropped);
