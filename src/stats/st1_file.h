#pragma once
#include "stats/stat_rows.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The training statistics file ".st1": four lines per row (code, name,
// right, wrong), each ended by a line feed, enciphered byte by byte with the
// statistics key and stored with every line feed as CR LF.

// Enciphers and deciphers alike.
std::string CipherStatText(std::string text, std::string_view key);
// Text mode on disk: every line feed stored as CR LF, and read back.
std::string ToStoredForm(const std::string& enciphered);
std::string FromStoredForm(const std::string& stored);
// A whole field of decimal digits (with an optional minus) that fits.
bool ReadStatNumber(const std::string& field, std::int32_t& number);

// Calls row(fields, last) for every `count` fields of the deciphered text,
// each ended by a line feed; last: that line feed stands among the last 10
// characters. Throws the format message when no row is last.
void ForEachStatRow(const std::string& text, std::size_t count,
                    const std::function<void(const std::vector<std::string>& fields, bool last)>& row);

// Keeps the first 100 rows and the one the window is laid out with; past
// 100 the last kept row lays it out, and the others are counted.
template <class TContents, class TRow>
void KeepStatRow(TContents& contents, const TRow& row, bool last) {
    if (contents.Rows.size() >= kMaxStatRows) {
        ++contents.Dropped;
        contents.LastRow = contents.Rows.size() - 1;
        return;
    }
    contents.Rows.push_back(row);
    if (last) contents.LastRow = contents.Rows.size() - 1;
}

// "В файле 105 строк, окно показывает первые 100." for contents with
// dropped rows; empty otherwise.
std::string DroppedRowsMessage(std::size_t kept, std::size_t dropped);

// The whole file; a file that cannot be opened reads as empty, and so is malformed.
std::string ReadStatFileBytes(const std::string& hostPath);
// Writes a statistics file through a temporary beside it, exactly as named,
// then removes what earlier saves of the trainer cut short left there.
bool SaveStatBytes(const std::string& hostPath, std::string_view bytes, std::string_view extension);

std::string EncodeStatFile(const std::vector<TStatRow>& rows, std::string_view key);

struct TStatFileContents {
    std::vector<TStatRow> Rows;  // at most 100
    std::size_t LastRow = 0;     // the row the window is laid out with
    std::size_t Dropped = 0;     // rows past the first 100
};

// Throws TError "Неправильный формат файла статистики !" when a count is not
// a number or no complete row ends the text.
TStatFileContents DecodeStatFile(const std::string& bytes, std::string_view key);

// Writes through a temporary file, so a failed save leaves an existing file
// whole; the host path is written exactly as the learner chose it. False
// when the file could not be written.
bool SaveStatFile(const std::string& hostPath, const std::vector<TStatRow>& rows, std::string_view key);
// Removes what saves of the trainer cut short left in the folder (its own
// temporaries of ".st1" and ".st2" files, see platform/files.h).
void RemoveStrayStatTemporaries(const std::string& hostDir);
// A file that cannot be opened reads as empty, and so is malformed.
TStatFileContents OpenStatFile(const std::string& hostPath, std::string_view key);

const std::string& StatFormatMessage();

// The statistics key, the entry "stat1" of the data tree's key file.
std::string ReadStatKey();
