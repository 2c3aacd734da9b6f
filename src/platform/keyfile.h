#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

// Named byte strings kept in a key file of the data tree: the cipher keys of
// grammar and help files, the signature and the keys of statistics files.
//
// The file is text, one "name = value" entry a line; "#" starts a comment
// line. A value is either hex bytes separated by spaces, which may go on over
// following indented lines, or a text in double quotes taken byte for byte.
namespace platform {

// The name of the key file in every data tree.
inline constexpr const char* kKeyFileName = "Keys.txt";

class TKeyFile {
public:
    // Reads and parses a host file; throws TError when it is missing or
    // malformed.
    static TKeyFile Read(const std::string& hostPath);
    // Parses key file text; origin names the file in messages.
    static TKeyFile Parse(std::string_view text, const std::string& origin);

    // The named string, checked to be exactly length bytes with no zero byte;
    // throws TError naming the key and the file otherwise.
    std::string Key(const std::string& name, std::size_t length) const;

private:
    std::string Origin_;
    std::map<std::string, std::string> Values_;
};

} // namespace platform
