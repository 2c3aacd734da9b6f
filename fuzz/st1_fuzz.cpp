// The training statistics file on arbitrary bytes: rows or the format
// message, never a crash, and never more rows than the window holds.
#include "platform/error.h"
#include "stats/st1_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string key(167, 'k');
    TStatFileContents contents;
    try {
        contents = DecodeStatFile(std::string(reinterpret_cast<const char*>(data), size), key);
    } catch (const TError&) {
        return 0;
    }
    if (contents.Rows.size() > 100 || contents.LastRow >= contents.Rows.size()) std::abort();
    return 0;
}
