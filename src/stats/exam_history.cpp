/*
 * Turns the list of exam scores into tab-separated text and back, in the same order. Reading goes
 * line by line: one that fails the checks in ReadEntry is counted and skipped while the others are
 * kept. Encoding makes no checks of its own.
 */
#include "stats/exam_history.h"

#include <charconv>
#include <sstream>

namespace {

const std::string kHeader = "Orbelin exams 1";

bool ReadInt(const std::string& field, int& value) {
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    // The whole field has to be the number: "12x" stops at the x, and an empty field or a value
    // beyond int gives an error.
    return ec == std::errc() && ptr == end;
}

bool ReadEntry(const std::string& line, TExamHistoryEntry& entry) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    if (fields.size() != 4 || fields[0].size() != 16 || fields[0][10] != 'T') return false;
    entry.When = fields[0];
    // The members may be partly filled when this returns false, so the caller uses entry only on
    // success. 30 points of 44 with grade 4 pass; 45 of 44 or a grade of 1 does not.
    return ReadInt(fields[1], entry.Points) && ReadInt(fields[2], entry.Maximum) && ReadInt(fields[3], entry.Grade) &&
           entry.Points >= 0 && entry.Maximum >= entry.Points && entry.Grade >= 2 && entry.Grade <= 5;
}

} // namespace

std::string EncodeExamHistory(const std::vector<TExamHistoryEntry>& entries) {
    std::string text = kHeader + "\n";
    for (const TExamHistoryEntry& e : entries)
        text += e.When + "\t" + std::to_string(e.Points) + "\t" + std::to_string(e.Maximum) + "\t" + std::to_string(e.Grade) + "\n";
    return text;
}

std::vector<TExamHistoryEntry> DecodeExamHistory(const std::string& text, int& dropped) {
    dropped = 0;
    std::vector<TExamHistoryEntry> entries;
    std::istringstream in(text);
    std::string line;
    const bool headed = std::getline(in, line) && (line == kHeader || line == kHeader + "\r");
    // An unknown first line is itself one dropped line; an empty text has no line to lose and
    // drops nothing.
    if (!headed && !text.empty()) ++dropped;
    for (; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        TExamHistoryEntry entry;
        if (headed && ReadEntry(line, entry)) entries.push_back(entry);
        else ++dropped;
    }
    return entries;
}
