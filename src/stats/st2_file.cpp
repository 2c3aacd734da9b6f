/*
 * Converts exam results between rows and file bytes, using the cipher, stored form, row splitting
 * and saving of the ".st1" code. What differs is the row of five fields and the time, which is
 * kept as display text and turned back into seconds by ReadTime.
 */
#include "stats/st2_file.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/keyfile.h"
#include "platform/text.h"
#include "stats/st1_file.h"

#include <algorithm>
#include <cstdint>

namespace {

bool ReadTime(const std::string& field, std::int32_t& seconds) {
    std::int32_t number = 0;
    // Takes the digits before the first space, or the whole field without one, so "07 мин." gives
    // 7.
    if (!ReadStatNumber(field.substr(0, field.find(' ')), number)) return false;
    if (field.find(platform::Cp("мин")) == std::string::npos) {
        seconds = number;
        return true;
    }
    // Minutes beyond what 32 bits of seconds hold are no number either.
    std::int64_t inSeconds = std::int64_t(number) * 60 - 50;
    // Computed in 64 bits because 40000000 minutes would overflow 32 bits when multiplied by 60.
    if (inSeconds < INT32_MIN || inSeconds > INT32_MAX) return false;
    // m * 60 - 50 falls below 100 seconds for "02 мин.", which would then
    // show as "70 сек."; such a time stays in minutes.
    if (number >= 2) inSeconds = std::max<std::int64_t>(inSeconds, kFirstSecondInMinutes);
    // "07 мин." ends as 7 * 60 - 50 = 370 seconds.
    seconds = static_cast<std::int32_t>(inSeconds);
    return true;
}

} // namespace

// A time written in minutes loses its exact seconds, so a saved and reopened row can differ from
// the original in its time.
std::string EncodeExamFile(const std::vector<TExamRow>& rows, std::string_view key) {
    std::string plain;
    for (const TExamRow& row : rows)
        plain += row.Code + '\n' + row.Name + '\n' + row.Verdict + '\n' + ExamTimeText(row.Time) + '\n' +
                 std::to_string(row.Points) + '\n';
    return ToStoredForm(CipherStatText(plain, key));
}

TExamFileContents DecodeExamFile(const std::string& bytes, std::string_view key) {
    TExamFileContents contents;
    ForEachStatRow(CipherStatText(FromStoredForm(bytes), key), 5, [&](const std::vector<std::string>& f, bool last) {
        // Code and name are joined again into one label for ExamRowFromLabel; the two zeros are
        // placeholders that the next line fills with time and points.
        TExamRow row = ExamRowFromLabel(f[0] + " " + f[1], f[2], 0, 0);
        if (!ReadTime(f[3], row.Time) || !ReadStatNumber(f[4], row.Points)) throw TError(StatFormatMessage());
        KeepStatRow(contents, row, last);
    });
    return contents;
}

bool SaveExamFile(const std::string& hostPath, const std::vector<TExamRow>& rows, std::string_view key) {
    return SaveStatBytes(hostPath, EncodeExamFile(rows, key), ".st2");
}

TExamFileContents OpenExamFile(const std::string& hostPath, std::string_view key) {
    return DecodeExamFile(ReadStatFileBytes(hostPath), key);
}

std::string ReadExamKey() {
    return platform::TKeyFile::Read(platform::HostPath(platform::kKeyFileName)).Key("stat2", 176);
}
