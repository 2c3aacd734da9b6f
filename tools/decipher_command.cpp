// orbelin-tool decipher: shows an enciphered grammar or help file.
#include "grammar/crypt.h"
#include "platform/files.h"
#include "tools/command.h"
#include "tools/content_options.h"

#include <string>

namespace {

// Drops a CR only when an LF follows, so "a\r\nb\rc" becomes "a\nb\rc" and a CR standing alone
// survives.
std::string WithLineFeeds(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

int RunDecipher(const std::vector<std::string>& args) {
    TContentOptions options;
    if (!ParseContentOptions("decipher", args, {"--key", "--data"}, {"--body"}, 1, options)) return 1;
    const std::string dataDir = options.Value("--data");
    // Done before HostPath is called, so that a data path given as FILE is resolved against DIR.
    if (!dataDir.empty()) platform::SetDataDirectory(dataDir);
    const std::string& file = options.Positional[0];
    // The key search climbs from the file's place on the host, while the reads below take the name
    // as it was typed.
    const TCrypt crypt(FindCipherKeys(options, dataDir, platform::HostPath(file)));
    // Signature and body are read separately, so --body just skips the first read.
    const std::string text = options.Has("--body") ? crypt.ReadBody(file) : crypt.ReadHeader(file) + crypt.ReadBody(file);
    PrintCp(WithLineFeeds(text));
    return 0;
}

// The key option's help comes last, shared with the other commands so that the texts agree.
const TCommandRegistration kDecipher{{
    "decipher",
    "print an enciphered grammar or help file as text",
    std::string("usage: orbelin-tool decipher [--body] [--key FILE] [--data DIR] FILE\n\n"
                "Deciphers FILE and prints it as UTF-8 with LF line ends, the signature\n"
                "first.\n\n"
                "  --body       leave the signature out\n"
                "  --data DIR   the data directory: FILE may be a data path such as\n"
                "               Gra\\A01\\powers.gra, and DIR's key file is used\n") +
        kKeyOptionHelp,
    RunDecipher,
}};

} // namespace
