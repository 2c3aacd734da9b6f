/*
 * Splits the arguments of the content commands into values, flags and positionals, and turns the
 * result into what those commands need first: the cipher keys and the bytes of a file. Callers
 * pass their own sets of allowed options, so one parser serves them with different rules. A parse
 * that fails has already printed its error and may leave the options partly filled.
 */
#include "tools/content_options.h"

#include "platform/error.h"
#include "platform/keyfile.h"
#include "platform/text.h"
#include "tools/command.h"
#include "tools/default_data.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

// A constant pointer to a literal is set before any dynamic initialisation, so static command
// registrations in other source files can append it to their help.
const char* const kKeyOptionHelp =
    "  --key FILE   the key file (default: Keys.txt of the data directory, else the\n"
    "               first Keys.txt or keys.txt in the file's folder or above, else\n"
    "               Keys.txt of the mathematics tree beside the tool, staged by the\n"
    "               build or installed)\n";

// The fallback applies only to an absent option; one given with an empty value returns that empty
// value.
std::string TContentOptions::Value(const std::string& option, const std::string& otherwise) const {
    const auto found = Values.find(option);
    return found == Values.end() ? otherwise : found->second;
}

bool ParseContentOptions(const std::string& command, const std::vector<std::string>& args,
                         const std::set<std::string>& valueOptions, const std::set<std::string>& flags,
                         std::size_t positionalCount, TContentOptions& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (valueOptions.count(arg)) {
            // UsageError returns 1, so comparing with 0 yields the false that callers expect.
            if (i + 1 == args.size()) return UsageError(command, arg + " needs a value") == 0;
            // The next word is taken whatever it looks like, so "--seed -5" stores "-5"; a
            // repeated option keeps its last value.
            options.Values[arg] = args[++i];
        } else if (flags.count(arg)) {
            options.Flags.insert(arg);
        } else if (arg.size() > 1 && arg[0] == '-') {
            return UsageError(command, "unknown option " + arg) == 0;
        } else {
            options.Positional.push_back(arg);
        }
    }
    if (options.Positional.size() != positionalCount)
        return UsageError(command, "expects " + std::to_string(positionalCount) + " file argument(s)") == 0;
    return true;
}

namespace {

// A data tree keeps Keys.txt; the content folder of the sources keys.txt.
std::string KeyFileNear(const std::string& file) {
    std::error_code ec;
    for (fs::path dir = fs::absolute(file, ec).parent_path(); !dir.empty(); dir = dir.parent_path()) {
        // Both names are tried in a folder before moving up, so a near keys.txt beats a farther
        // Keys.txt.
        for (const char* name : {platform::kKeyFileName, "keys.txt"})
            if (fs::is_regular_file(dir / name, ec)) return (dir / name).string();
        if (dir == dir.root_path()) break;
    }
    return {};
}

} // namespace

TCipherKeys FindCipherKeys(const TContentOptions& options, const std::string& dataDir, const std::string& nearFile) {
    std::string path = options.Value("--key");
    // This path is not tested for existence, so a missing file here does not lead on to the
    // searches below.
    if (path.empty() && !dataDir.empty()) path = (fs::path(dataDir) / platform::kKeyFileName).string();
    if (path.empty() && !nearFile.empty()) path = KeyFileNear(nearFile);
    if (path.empty()) path = DefaultKeyFile();
    return TCipherKeys::FromKeyFile(path);
}

std::string ReadHostFile(const std::string& hostPath) {
    std::ifstream in(hostPath, std::ios::binary);
    if (!in) throw TError(platform::Cp("Не удалось прочитать файл ") + platform::FromUtf8(hostPath));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
