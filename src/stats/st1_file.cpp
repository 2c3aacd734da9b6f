/*
 * Converts training statistics between rows and the bytes of a file, and holds the steps that
 * other statistics formats can share. Encoding joins the fields into lines, enciphers them and
 * then applies the stored form; decoding undoes these steps in reverse order. ForEachStatRow cuts
 * the deciphered text into rows of a given number of fields and hands each to a callback, which
 * checks and keeps it.
 */
#include "stats/st1_file.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/keyfile.h"
#include "platform/text.h"

#include <charconv>
#include <filesystem>

bool ReadStatNumber(const std::string& field, std::int32_t& number) {
    // The whole field must be used up: "-3" passes, while "", "+5", "12 " and a value beyond 32
    // bits fail. On false, number may still have changed: "12x" leaves 12 in it.
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
    return !field.empty() && error == std::errc() && end == field.data() + field.size();
}

// Runs on enciphered bytes, so a line feed here may be any character of the text that the cipher
// turned into one.
std::string ToStoredForm(const std::string& enciphered) {
    std::string stored;
    for (char c : enciphered) {
        if (c == '\n') stored += '\r';
        stored += c;
    }
    return stored;
}

// Drops a CR only directly before a line feed, which undoes ToStoredForm exactly: CR LF is stored
// as CR CR LF, and only the second CR goes.
std::string FromStoredForm(const std::string& stored) {
    std::string text;
    for (std::size_t i = 0; i < stored.size(); ++i)
        if (!(stored[i] == '\r' && i + 1 < stored.size() && stored[i + 1] == '\n')) text += stored[i];
    return text;
}

const std::string& StatFormatMessage() {
    static const std::string message = platform::Cp("Неправильный формат файла статистики !");
    return message;
}

std::string CipherStatText(std::string text, std::string_view key) {
    if (key.empty()) return text;
    // XOR with the same key byte restores the character, and the key starts again when it runs
    // out: with a key of 3 bytes, index 3 uses key[0].
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(text[i] ^ key[i % key.size()]);
    return text;
}

std::string EncodeStatFile(const std::vector<TStatRow>& rows, std::string_view key) {
    std::string plain;
    for (const TStatRow& row : rows)
        plain += row.Code + '\n' + row.Name + '\n' + std::to_string(row.Right) + '\n' + std::to_string(row.Wrong) + '\n';
    return ToStoredForm(CipherStatText(plain, key));
}

void ForEachStatRow(const std::string& text, std::size_t count,
                    const std::function<void(const std::vector<std::string>& fields, bool last)>& row) {
    bool markedLast = false;
    std::vector<std::string> fields(count);
    std::size_t field = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') {
            fields[field] += text[i];
            continue;
        }
        if (++field < count) continue;
        // True when at most 9 characters follow. In a text of 50 the line feed at 40 counts and
        // the one at 39 does not. Short rows can make this true more than once; KeepStatRow then
        // lets the later row win.
        const bool last = i + 1 + 10 > text.size();
        row(fields, last);
        markedLast = markedLast || last;
        field = 0;
        for (auto& f : fields) f.clear();
    }
    // Reached for an empty text too, and for one with 10 or more characters after its last
    // complete row. The callback has already run for the rows before.
    if (!markedLast) throw TError(StatFormatMessage());
}

std::string ReadStatFileBytes(const std::string& hostPath) {
    std::string bytes;
    if (!platform::ReadHostFileBytes(hostPath, bytes)) bytes.clear();
    return bytes;
}

TStatFileContents DecodeStatFile(const std::string& bytes, std::string_view key) {
    TStatFileContents contents;
    ForEachStatRow(CipherStatText(FromStoredForm(bytes), key), 4, [&](const std::vector<std::string>& f, bool last) {
        TStatRow row{f[0], f[1], 0, 0};
        // Checked before KeepStatRow, so a bad number rejects the whole file even in a row past
        // the first 100.
        if (!ReadStatNumber(f[2], row.Right) || !ReadStatNumber(f[3], row.Wrong)) throw TError(StatFormatMessage());
        KeepStatRow(contents, row, last);
    });
    return contents;
}

std::string DroppedRowsMessage(std::size_t kept, std::size_t dropped) {
    if (dropped == 0) return {};
    return platform::Cp("В файле ") + std::to_string(kept + dropped) + platform::Cp(" строк, окно показывает первые ") +
           std::to_string(kept) + ".";
}

bool SaveStatBytes(const std::string& hostPath, std::string_view bytes, std::string_view extension) {
    // Clearing up waits for a successful write; after a failed one the folder's leftovers are not
    // touched.
    if (!platform::WriteHostFileAtomically(hostPath, bytes)) return false;
    platform::RemoveStrayTemporaries(std::filesystem::path(hostPath).parent_path().string(), extension);
    return true;
}

bool SaveStatFile(const std::string& hostPath, const std::vector<TStatRow>& rows, std::string_view key) {
    return SaveStatBytes(hostPath, EncodeStatFile(rows, key), ".st1");
}

void RemoveStrayStatTemporaries(const std::string& hostDir) {
    for (std::string_view extension : {".st1", ".st2"}) platform::RemoveStrayTemporaries(hostDir, extension);
}

TStatFileContents OpenStatFile(const std::string& hostPath, std::string_view key) {
    return DecodeStatFile(ReadStatFileBytes(hostPath), key);
}

std::string ReadStatKey() {
    return platform::TKeyFile::Read(platform::HostPath(platform::kKeyFileName)).Key("stat1", 167);
}
