#pragma once
#include "stats/exam_results.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The exam results file ".st2": five lines per row (code, name, verdict,
// time text, points), each ended by a line feed, enciphered with the results
// key and stored with every line feed as CR LF, as the ".st1" file is.

std::string EncodeExamFile(const std::vector<TExamRow>& rows, std::string_view key);

struct TExamFileContents {
    std::vector<TExamRow> Rows; // at most 100
    std::size_t LastRow = 0;
    std::size_t Dropped = 0;    // rows past the first 100
};

// A time text in minutes reads back as minutes * 60 - 50 seconds, at least
// 100 (so "02 мин." stays in minutes). Throws
// "Неправильный формат файла статистики !" for an unreadable number or when
// no complete row ends the text.
TExamFileContents DecodeExamFile(const std::string& bytes, std::string_view key);

// Written through a temporary file; false when it could not be written.
bool SaveExamFile(const std::string& hostPath, const std::vector<TExamRow>& rows, std::string_view key);
TExamFileContents OpenExamFile(const std::string& hostPath, std::string_view key);

// The results key, the entry "stat2" of the data tree's key file.
std::string ReadExamKey();
