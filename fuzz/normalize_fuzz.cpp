// The answer text normaliser on arbitrary text: a result, never a crash.
#include "answer/normalize_answer.h"
#include "platform/error.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        NormalizeAnswerText(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const TError&) {
    }
    return 0;
}
