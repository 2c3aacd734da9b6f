#include "answer/answer_summary.h"

#include "answer/answer_verdict.h"
#include "platform/text.h"

namespace {

const std::string kLineEnd = "\r\n";

// Free text shown as plain text: the colour markers of the markup and a
// formula's opening are taken out, so a typed "*" or "$<" shows nothing odd.
std::string PlainText(std::string text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '*' || c == '#' || c == '$') continue;
        if (c == '\n' && (i == 0 || text[i - 1] != '\r')) plain += '\r';
        plain += c;
    }
    return plain;
}

std::string GivenAnswer(const TAnswerModel& model) {
    const TAnswerInput& input = model.Input();
    const auto& records = model.Answers().Answers;
    std::string given;
    if (model.Kind() == akUnchecked) {
        for (const std::string& entry : input.Entries) given += PlainText(entry) + kLineEnd;
        return given;
    }
    if (IsTypedKind(model.Kind())) return TypedAnswerLines(model);
    if (model.Kind() == akSingleChoice && input.Selected >= 0)
        return records[static_cast<std::size_t>(input.Selected)].Text + kLineEnd;
    if (model.Kind() == akMultipleChoice) {
        for (std::size_t j = 0; j < input.Ticked.size(); ++j)
            if (input.Ticked[j]) given += records[j].Text + kLineEnd;
        if (given.empty()) given = platform::Cp("ничего не отмечено") + kLineEnd;
    }
    return given;
}

} // namespace

// The panel draws text in black; a colour marker there first switches to
// navy, so each coloured stretch opens with two markers (blue, red) and
// closes with one (back to navy).
std::string VerdictSummary(const TAnswerModel& model, bool right) {
    std::string text;
    const std::string given = GivenAnswer(model);
    if (!given.empty()) text = platform::Cp("**Ваш ответ:*") + kLineEnd + given + kLineEnd;
    if (right) return text + platform::Cp("**Ответ верный.*");
    return text + platform::Cp("##Ответ неверный.#") + kLineEnd +
           platform::Cp("Правильное решение — на вкладке «Решение».");
}
