// Both calculator modes on arbitrary bytes. The first byte picks the mode
// (odd: symbolic); in numeric mode the lines after the first are
// substitution rules. Anything but a result or one of the four messages is
// a finding.
#include "calc/newcalc.h"
#include "platform/error.h"
#include "platform/text.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool IsUserMessage(const std::string& message) {
    static const std::vector<std::string> kMessages = {
        platform::Cp("Деление на ноль."), platform::Cp("Неправильный аргумент."),
        platform::Cp("Задача решена неверно."), platform::Cp("Синтаксическая ошибка.")};
    for (const auto& m : kMessages)
        if (m == message) return true;
    return false;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    lines.push_back(text.substr(from));
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 4096) return 0;
    const bool symbolic = data[0] & 1;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    static TNewCalc calc; // reused, as the grammar engine reuses its own
    try {
        if (symbolic) {
            calc.EvaluateSymbolic(text);
        } else {
            std::vector<std::string> lines = Lines(text);
            const std::string expression = lines.front();
            lines.erase(lines.begin());
            calc.EvaluateNumeric(expression, lines);
        }
    } catch (const TError& e) {
        if (!IsUserMessage(e.Message())) std::abort();
    }
    return 0;
}
