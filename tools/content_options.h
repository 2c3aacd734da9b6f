#pragma once
#include "grammar/crypt.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// Command-line options of the content commands (encipher, decipher, rules,
// generate, lint).
struct TContentOptions {
    std::map<std::string, std::string> Values; // "--seed" -> "5"
    std::set<std::string> Flags;              // "--json"
    std::vector<std::string> Positional;

    bool Has(const std::string& flag) const { return Flags.count(flag) > 0; }
    std::string Value(const std::string& option, const std::string& otherwise = {}) const;
};

// Splits the arguments; false (with the usage error printed) for an unknown
// option, a missing option value or a positional count other than expected.
bool ParseContentOptions(const std::string& command, const std::vector<std::string>& args,
                         const std::set<std::string>& valueOptions, const std::set<std::string>& flags,
                         std::size_t positionalCount, TContentOptions& options);

// The cipher keys: the file of --key, else Keys.txt of the data directory
// dataDir, else the first Keys.txt (or keys.txt, as in content/) in
// nearFile's folder or above it, else the key file staged by the build.
// Throws TError when the file found is bad.
TCipherKeys FindCipherKeys(const TContentOptions& options, const std::string& dataDir, const std::string& nearFile);

// The whole host file; throws TError naming it when it cannot be read.
std::string ReadHostFile(const std::string& hostPath);

// The text of the key-file help shared by the commands.
extern const char* const kKeyOptionHelp;
