/*
 * Splits an answer section into quoted prompts, each with its value, and one list of definitions
 * shared by all records. ParseAnswers walks a normalised copy from quote to quote. ValuesPart cuts
 * out what follows each closing quote, and commas then divide that into the value and the
 * definitions.
 */
#include "grammar/answers.h"

#include "platform/error.h"
#include "platform/normalize_signs.h"
#include "platform/text.h"

#include <algorithm>

namespace {

// What stands after a closing quote up to the end of its line, or up to a
// quote that opens the next record, without a final ";".
std::string ValuesPart(const std::string& text, std::size_t from) {
    // npos is the largest size_t, so min picks whichever end exists; with neither, the rest of the
    // text is taken.
    const std::size_t end = std::min(text.find("\r\n", from), text.find('"', from));
    std::string rest = text.substr(from, end == std::string::npos ? end : end - from);
    if (!rest.empty() && rest.back() == ';') rest.pop_back();
    return rest;
}

} // namespace

void ParseAnswers(TEngineAnswer& answers, const std::string& section) {
    std::string text = section;
    NormalizeSigns(text);
    answers.Answers.clear();
    answers.Definitions.clear();
    for (auto open = text.find('"'); open != std::string::npos; open = text.find('"', open)) {
        const auto close = text.find('"', open + 1);
        if (close == std::string::npos) throw TError(platform::Cp("Забыли \" "));
        if (answers.Answers.size() == kMaxAnswers)
            throw TError(platform::Cp("В ответе задачи больше ") + std::to_string(kMaxAnswers) + platform::Cp(" записей."));
        TAnswer answer{text.substr(open + 1, close - open - 1), {}};
        const std::string values = ValuesPart(text, close + 1);
        const auto comma = values.find(',');
        answer.Value = values.substr(0, comma);
        // For "x"5,a=1,b=2; the value is 5 and the definitions are a=1 and b=2; an empty piece
        // between commas is stored too.
        for (auto from = comma; from != std::string::npos;) {
            const auto next = values.find(',', from + 1);
            if (answers.Definitions.size() == kMaxDefinitions)
                throw TError(platform::Cp("В ответе задачи больше ") + std::to_string(kMaxDefinitions) +
                             platform::Cp(" определений."));
            answers.Definitions.push_back(values.substr(from + 1, next == std::string::npos ? next : next - from - 1));
            from = next;
        }
        // Added last, so a throw at the definitions bound leaves this record out while its earlier
        // definitions stay.
        answers.Answers.push_back(std::move(answer));
        open = close + 1;
    }
}
