// Grammar loading and generation with expression blocks, then the answer
// set. The first byte picks the form: 0 the deciphered text, 1 a UTF-8
// source as kept in content/, 2 an enciphered file (signature included).
// Any input must end in a task or a message, never a crash or a hang.
#include "grammar/crypt.h"
#include "grammar/engine.h"
#include "grammar/source.h"
#include "platform/error.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

TCipherKeys FuzzKeys() {
    TCipherKeys keys;
    for (std::size_t i = 0; i < TCipherKeys::KeyALength; ++i) keys.KeyA += static_cast<char>(i * 7 % 255 + 1);
    for (std::size_t i = 0; i < TCipherKeys::KeyBLength; ++i) keys.KeyB += static_cast<char>(i * 13 % 251 + 3);
    keys.Signature = "FUZZ-SIGNATURE-0019";
    return keys;
}

std::string Body(std::uint8_t form, const std::string& bytes) {
    static const TCrypt crypt(FuzzKeys());
    if (form == 1) return SourceToPlain(bytes);
    if (form == 2) return crypt.Encipher(bytes).substr(std::min(bytes.size(), TCipherKeys::SignatureLength));
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    static TEngine engine(FuzzKeys()); // reused: the balancing tables persist, as in a run
    engine.EvaluateExpressions = true;
    try {
        engine.GenerateFromText("fuzz.gra", Body(data[0] % 3, bytes));
        engine.Section(9);
        engine.Section(1);
        TEngineAnswer answers;
        engine.BuildAnswers(answers);
    } catch (const TError&) {
    }
    return 0;
}
