#include "stats/st1_file.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/keyfile.h"
#include "platform/text.h"

#include <charconv>
#include <filesystem>

namespace {

bool ReadCount(const std::string& field, std::int32_t& count) {
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), count);
    return !field.empty() && error == std::errc() && end == field.data() + field.size();
}

std::string ToStoredForm(const std::string& enciphered) {
    std::string stored;
    for (char c : enciphered) {
        if (c == '\n') stored += '\r';
        stored += c;
    }
    return stored;
}

std::string FromStoredForm(const std::string& stored) {
    std::string text;
    for (std::size_t i = 0; i < stored.size(); ++i)
        if (!(stored[i] == '\r' && i + 1 < stored.size() && stored[i + 1] == '\n')) text += stored[i];
    return text;
}

} // namespace

const std::string& StatFormatMessage() {
    static const std::string message = platform::Cp("Неправильный формат файла статистики !");
    return message;
}

std::string CipherStatText(std::string text, std::string_view key) {
    if (key.empty()) return text;
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(text[i] ^ key[i % key.size()]);
    return text;
}

std::string EncodeStatFile(const std::vector<TStatRow>& rows, std::string_view key) {
    std::string plain;
    for (const TStatRow& row : rows)
        plain += row.Code + '\n' + row.Name + '\n' + std::to_string(row.Right) + '\n' + std::to_string(row.Wrong) + '\n';
    return ToStoredForm(CipherStatText(plain, key));
}

TStatFileContents DecodeStatFile(const std::string& bytes, std::string_view key) {
    const std::string text = CipherStatText(FromStoredForm(bytes), key);
    TStatFileContents contents;
    bool markedLast = false;
    std::string fields[4];
    std::size_t field = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') {
            fields[field] += text[i];
            continue;
        }
        if (++field < 4) continue;
        TStatRow row{fields[0], fields[1], 0, 0};
        if (!ReadCount(fields[2], row.Right) || !ReadCount(fields[3], row.Wrong)) throw TError(StatFormatMessage());
        const bool last = i + 1 + 10 > text.size();
        if (contents.Rows.size() < kMaxStatRows) {
            contents.Rows.push_back(row);
            if (last) contents.LastRow = contents.Rows.size() - 1;
        }
        markedLast = markedLast || last;
        field = 0;
        for (auto& f : fields) f.clear();
    }
    if (!markedLast) throw TError(StatFormatMessage());
    return contents;
}

bool SaveStatFile(const std::string& hostPath, const std::vector<TStatRow>& rows, std::string_view key) {
    if (!platform::WriteHostFileAtomically(hostPath, EncodeStatFile(rows, key))) return false;
    RemoveStrayStatTemporaries(std::filesystem::path(hostPath).parent_path().string());
    return true;
}

void RemoveStrayStatTemporaries(const std::string& hostDir) { platform::RemoveStrayTemporaries(hostDir, ".st1"); }

TStatFileContents OpenStatFile(const std::string& hostPath, std::string_view key) {
    std::string bytes;
    if (!platform::ReadHostFileBytes(hostPath, bytes)) bytes.clear();
    return DecodeStatFile(bytes, key);
}

std::string ReadStatKey() {
    return platform::TKeyFile::Read(platform::HostPath(platform::kKeyFileName)).Key("stat1", 167);
}
