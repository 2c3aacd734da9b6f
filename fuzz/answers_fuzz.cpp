// The answer section reader on arbitrary text: records or the unclosed-quote
// message, never a crash; the sign normaliser never lengthens a text.
#include "grammar/answers.h"
#include "platform/error.h"
#include "platform/normalize_signs.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string normal = text;
    NormalizeSigns(normal);
    if (normal.size() > text.size()) std::abort();
    TEngineAnswer answers;
    try {
        ParseAnswers(answers, text);
    } catch (const TError&) {
    }
    return 0;
}
