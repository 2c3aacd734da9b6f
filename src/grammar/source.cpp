#include "grammar/source.h"

#include "grammar/crypt.h"
#include "platform/text.h"

std::string SourceToPlain(std::string_view utf8) {
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
    // The final line end of a text file ends its last line and is no part of
    // it: kept, it would end the grammar's last rule with a line break.
    if (!utf8.empty() && utf8.back() == '\n') utf8.remove_suffix(1);
    if (!utf8.empty() && utf8.back() == '\r') utf8.remove_suffix(1);
    std::string lines;
    lines.reserve(utf8.size() + utf8.size() / 16);
    for (const char c : utf8) {
        if (c == '\r') continue; // a source saved with CR LF reads the same
        if (c == '\n') lines += '\r';
        lines += c;
    }
    return platform::FromUtf8(lines);
}

std::string EncipherSource(const TCrypt& crypt, std::string_view utf8) {
    return crypt.Encipher(crypt.Signature() + SourceToPlain(utf8));
}
