// orbelin-tool encipher: a grammar or help source into the trainer's file.
#include "grammar/crypt.h"
#include "grammar/source.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tools/command.h"
#include "tools/content_options.h"

#include <filesystem>
#include <string>

namespace {

// Errors from the key search, the reading and the writing are thrown as TError and not caught
// here; only usage errors return 1 directly.
int RunEncipher(const std::vector<std::string>& args) {
    TContentOptions options;
    if (!ParseContentOptions("encipher", args, {"--key"}, {"--raw"}, 2, options)) return 1;
    const std::string& in = options.Positional[0];
    const std::string& out = options.Positional[1];
    // The keys are sought near OUT, not IN, because the file will be deciphered with the key of
    // the tree it is written into. There is no --data option, hence the empty directory.
    const TCrypt crypt(FindCipherKeys(options, {}, out));
    // IN is held in memory completely before anything is written.
    const std::string source = ReadHostFile(in);
    const std::string enciphered = options.Has("--raw") ? crypt.Encipher(source) : EncipherSource(crypt, source);
    // A failure to create the folder is not examined: the write then fails as well and reports the
    // path.
    std::error_code ec;
    const auto folder = std::filesystem::path(out).parent_path();
    // A bare file name has no parent folder, so there is nothing to create.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (!platform::WriteFileAtomically(out, enciphered))
        throw TError(platform::Cp("Не удалось записать файл ") + platform::FromUtf8(out));
    return 0;
}

const TCommandRegistration kEncipher{{
    "encipher",
    "encipher a grammar or help source for the data tree",
    std::string("usage: orbelin-tool encipher [--raw] [--key FILE] IN OUT\n\n"
                "Reads the UTF-8 source IN (LF or CR LF line ends), converts it to CP1251\n"
                "with CR LF, puts the signature in front and writes it enciphered to OUT,\n"
                "as the trainer reads grammar and help files.\n\n"
                "  --raw        encipher the bytes of IN as they stand (no conversion,\n"
                "               no signature)\n") +
        kKeyOptionHelp,
    RunEncipher,
}};

} // namespace
