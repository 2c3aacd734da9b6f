// The key file reader on arbitrary text: keys of the asked length or a
// message, never a crash.
#include "platform/error.h"
#include "platform/keyfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto file = platform::TKeyFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "Keys.txt");
        for (const auto& [name, length] : {std::pair<const char*, std::size_t>{"KeyA", 1001}, {"KeyB", 318},
                                           {"Signature", 19}, {"stat1", 167}}) {
            try {
                if (file.Key(name, length).size() != length) std::abort();
            } catch (const TError&) {
            }
        }
    } catch (const TError&) {
    }
    return 0;
}
