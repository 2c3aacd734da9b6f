/*
 * Writes the waiting verdicts as a text of one header line and one line per verdict, and reads it
 * back. Escaping keeps raw tabs and line breaks out of the fields, so the reader can cut at line
 * breaks, then at tabs, and unescape last. One damaged line makes the whole decode throw; no
 * partial list is returned.
 */
#include "classroom/outbox_file.h"

#include "platform/error.h"

#include <charconv>

namespace {

const std::string kHeader = "Orbelin outbox 1\n";
constexpr std::size_t kFieldCount = 13;

// Tabs, line breaks and backslashes inside a field would end it.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

TError Damaged() { return TError("outbox: damaged line"); }

std::string Unescaped(const std::string& field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        // A backslash must have a character after it; one at the end of the field means damage.
        if (++i == field.size()) throw Damaged();
        switch (field[i]) {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: throw Damaged();
        }
    }
    return out;
}

int Number(const std::string& field) {
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars stops quietly at the first non-digit, so the end position is what refuses "12x".
    // Negative numbers count as damage too, so the numbers given to EncodeOutbox must not be
    // negative if they are to be read back.
    if (error != std::errc() || end != field.data() + field.size() || value < 0) throw Damaged();
    return value;
}

std::vector<std::string> Fields(const std::string& line) {
    // Starting with one field keeps empty ones: each tab opens another, so a good line has exactly
    // 12 tabs.
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == '\t') fields.emplace_back();
        else fields.back() += c;
    }
    if (fields.size() != kFieldCount) throw Damaged();
    for (std::string& field : fields) field = Unescaped(field);
    return fields;
}

TClassVerdict DecodeLine(const std::string& line) {
    const std::vector<std::string> f = Fields(line);
    if (f[0].empty() || (f[5] != "0" && f[5] != "1")) throw Damaged();
    // The positions must match the order of the array in EncodeOutbox and the member order of
    // TClassVerdict; a change to one needs the others changed with it.
    return {f[0], f[1], f[2], f[3], Number(f[4]), f[5] == "1", f[6], f[7], Number(f[8]), Number(f[9]), f[10], f[11], f[12]};
}

} // namespace

std::string EncodeOutbox(const std::vector<TClassVerdict>& verdicts) {
    std::string text = kHeader;
    for (const TClassVerdict& v : verdicts) {
        const std::string fields[kFieldCount] = {v.Id,     v.Edition,  v.Code,   v.Grammar, std::to_string(v.Kind),
                                                 v.Right ? "1" : "0",  v.Answer, v.Expected, std::to_string(v.Seconds),
                                                 std::to_string(v.Points), v.Mode, v.ExamId,  v.At};
        for (std::size_t i = 0; i < kFieldCount; ++i) text += (i ? "\t" : "") + Escaped(fields[i]);
        text += '\n';
    }
    return text;
}

std::vector<TClassVerdict> DecodeOutbox(const std::string& text) {
    if (text.compare(0, kHeader.size(), kHeader) != 0) throw TError("outbox: no header");
    std::vector<TClassVerdict> verdicts;
    std::size_t start = kHeader.size();
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // Each line is written with its line break, so a last line without one was not written to
        // the end.
        if (end == std::string::npos) throw Damaged(); // cut short
        verdicts.push_back(DecodeLine(text.substr(start, end - start)));
        start = end + 1;
    }
    return verdicts;
}
