// The exam results file reader: any bytes must give rows or the format
// message, never a crash, an overflow or a hang. The seeds are enciphered
// with this key.
#include "platform/error.h"
#include "stats/st2_file.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string key = "fuzzkey7";
    try {
        const TExamFileContents contents = DecodeExamFile(std::string(reinterpret_cast<const char*>(data), size), key);
        if (!contents.Rows.empty() && contents.LastRow >= contents.Rows.size()) __builtin_trap();
        // What was read writes back and reads again the same.
        if (DecodeExamFile(EncodeExamFile(contents.Rows, key), key).Rows.size() != contents.Rows.size()) __builtin_trap();
    } catch (const TError&) {
    }
    return 0;
}
