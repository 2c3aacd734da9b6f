#include "grammar/help_file.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"

std::string ReadHelpText(const TCrypt& crypt, const std::string& dataPath) {
    if (platform::FileSize(dataPath) > static_cast<long long>(kMaxHelpSize + TCipherKeys::SignatureLength))
        throw TError(platform::Cp("Файл помощи больше ") + std::to_string(kMaxHelpSize / 1024) + platform::Cp(" КБ."));
    const std::string header = crypt.ReadHeader(dataPath);
    const std::string body = crypt.ReadBody(dataPath);
    if (header.empty() || body.empty()) return std::string();
    // The cipher's signature opens the file but is no part of the help.
    return header == crypt.Signature() ? body : header + body;
}
