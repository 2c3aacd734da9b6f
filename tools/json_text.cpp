/*
 * Writes CP1251 text and answer records as JSON for the commands with JSON output. JsonAnswerList
 * passes each text and value through JsonString, which converts to UTF-8 before it escapes.
 */
#include "tools/json_text.h"

#include "platform/text.h"

#include <cstdio>

std::string JsonString(const std::string& cp1251) {
    std::string out = "\"";
    for (const char c : platform::ToUtf8(cp1251)) {
        // Bytes of UTF-8 above 0x7F may be negative as char and would then pass for control
        // characters below 0x20.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", u);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string JsonAnswerList(const std::vector<TAnswer>& answers) {
    std::string list = "[";
    for (std::size_t i = 0; i < answers.size(); ++i)
        list += std::string(i ? "," : "") + "{\"text\":" + JsonString(answers[i].Text) +
                ",\"value\":" + JsonString(answers[i].Value) + "}";
    return list + "]";
}
