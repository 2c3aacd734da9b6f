/*
 * Turns the text of a key file into a map from names to byte strings and hands them out on
 * request. Read loads the file and passes its text to Parse, which returns a complete TKeyFile or
 * throws TError at the first bad line. Key checks length and zero bytes at each request, because
 * only its caller knows the length wanted; a key of the wrong length therefore passes Parse and
 * fails later.
 */
#include "platform/keyfile.h"

#include "platform/error.h"
#include "platform/text.h"

#include <fstream>
#include <sstream>

namespace platform {
namespace {

std::string Trim(std::string_view s) {
    // "\r" is in the set because getline cuts only at "\n", so lines ending in CR LF parse like
    // the others.
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return std::string(s.substr(first, last - first + 1));
}

// File names come from the host in UTF-8; messages are CP1251.
std::string CpName(const std::string& hostName) {
    try {
        return FromUtf8(hostName);
    } catch (const TError&) {
        // A name that cannot be converted goes into the message as it is, so that the caller still
        // learns of the real error.
        return hostName;
    }
}

[[noreturn]] void Malformed(const std::string& origin, int line, const std::string& what) {
    throw TError(Cp("Неправильный файл ключей ") + CpName(origin) + Cp(", строка ") +
                 std::to_string(line) + ": " + Cp(what));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Appends the bytes of one line of hex pairs; false on anything else.
bool AppendHex(std::string_view text, std::string& bytes) {
    std::istringstream words{std::string(text)};
    std::string word;
    while (words >> word) {
        if (word.size() != 2 || HexDigit(word[0]) < 0 || HexDigit(word[1]) < 0) return false;
        // "0A ff" appends 0 * 16 + 10 = 10 and 15 * 16 + 15 = 255. Pairs before a bad word are
        // already appended when false is returned; both callers then throw, and the unfinished
        // file is dropped.
        bytes.push_back(static_cast<char>(HexDigit(word[0]) * 16 + HexDigit(word[1])));
    }
    return true;
}

} // namespace

TKeyFile TKeyFile::Read(const std::string& hostPath) {
    std::ifstream in(hostPath, std::ios::binary);
    if (!in) throw TError(Cp("Не найден файл ключей ") + CpName(hostPath));
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), hostPath);
}

TKeyFile TKeyFile::Parse(std::string_view text, const std::string& origin) {
    TKeyFile file;
    file.Origin_ = origin;
    std::string current; // the entry that indented hex lines continue
    int lineNumber = 0;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        ++lineNumber;
        const std::string trimmed = Trim(line);
        // Blank and comment lines leave current alone, so hex bytes may go on after them.
        if (trimmed.empty() || trimmed[0] == '#') continue;
        // Tests the untrimmed line, as Trim has removed the indent. An indented "name = value" is
        // therefore taken as hex and rejected.
        if (line[0] == ' ' || line[0] == '\t') {
            if (current.empty()) Malformed(origin, lineNumber, "продолжение без имени ключа");
            if (!AppendHex(trimmed, file.Values_[current])) Malformed(origin, lineNumber, "неправильные шестнадцатеричные байты");
            continue;
        }
        const auto eq = trimmed.find('=');
        const std::string name = eq == std::string::npos ? std::string() : Trim(trimmed.substr(0, eq));
        // The name is empty both when "=" is missing and when nothing stands before it, so past
        // this check eq is a valid position.
        if (name.empty()) Malformed(origin, lineNumber, "ожидается \"имя = значение\"");
        if (file.Values_.count(name)) Malformed(origin, lineNumber, "ключ " + name + " задан дважды");
        const std::string value = Trim(trimmed.substr(eq + 1));
        std::string& bytes = file.Values_[name];
        // Stays empty after a quoted text, so an indented line below one is an error; only a hex
        // value sets it again. "name =" with nothing after it is a hex value of no bytes that the
        // next lines may fill.
        current.clear();
        if (!value.empty() && value[0] == '"') {
            if (value.size() < 2 || value.back() != '"') Malformed(origin, lineNumber, "не закрыта кавычка");
            // Only the outer quotes are removed: there are no escapes, and a quote inside the text
            // is kept as a byte.
            bytes = value.substr(1, value.size() - 2);
        } else {
            if (!AppendHex(value, bytes)) Malformed(origin, lineNumber, "неправильные шестнадцатеричные байты");
            current = name;
        }
    }
    return file;
}

std::string TKeyFile::Key(const std::string& name, std::size_t length) const {
    const auto found = Values_.find(name);
    const std::string where = Cp(" в файле ключей ") + CpName(Origin_);
    if (found == Values_.end()) throw TError(Cp("Нет ключа ") + name + where);
    const std::string& bytes = found->second;
    if (bytes.size() != length)
        throw TError(Cp("Ключ ") + name + where + Cp(" имеет длину ") + std::to_string(bytes.size()) +
                     Cp(" байт вместо ") + std::to_string(length));
    if (bytes.find('\0') != std::string::npos) throw TError(Cp("Ключ ") + name + where + Cp(" содержит нулевой байт"));
    return bytes;
}

} // namespace platform
