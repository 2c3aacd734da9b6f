#pragma once
#include "stats/stat_rows.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The training statistics file ".st1": four lines per row (code, name,
// right, wrong), each ended by a line feed, enciphered byte by byte with the
// statistics key and stored with every line feed as CR LF.

// Enciphers and deciphers alike.
std::string CipherStatText(std::string text, std::string_view key);

std::string EncodeStatFile(const std::vector<TStatRow>& rows, std::string_view key);

struct TStatFileContents {
    std::vector<TStatRow> Rows;  // at most 100
    std::size_t LastRow = 0;     // the row the window is laid out with
};

// Throws TError "Неправильный формат файла статистики !" when a count is not
// a number or no complete row ends the text.
TStatFileContents DecodeStatFile(const std::string& bytes, std::string_view key);

// Writes through a temporary file, so a failed save leaves an existing file
// whole; the host path is written exactly as the learner chose it. False
// when the file could not be written.
bool SaveStatFile(const std::string& hostPath, const std::vector<TStatRow>& rows, std::string_view key);
// Removes what saves cut short left in the folder ("*.st1.tmp").
void RemoveStrayStatTemporaries(const std::string& hostDir);
// A file that cannot be opened reads as empty, and so is malformed.
TStatFileContents OpenStatFile(const std::string& hostPath, std::string_view key);

const std::string& StatFormatMessage();

// The statistics key, the entry "stat1" of the data tree's key file.
std::string ReadStatKey();
