/*
 * Turns the learner's input into a message string and later sorts such strings back into outcomes,
 * so verdicts and calculator errors share one return value. JudgeAnswer produces the text and
 * ClassifyOutcome compares it in full with the known ones, which works because both take the
 * verdict texts from the same two functions. Before judging, NeedsPreview tells whether typed
 * entries are to be confirmed first, and PreviewText builds what is then displayed.
 */
#include "answer/answer_verdict.h"

#include "answer/normalize_answer.h"
#include "platform/error.h"
#include "platform/text.h"

#include <algorithm>

const std::string& RightVerdictMessage() {
    static const std::string message = platform::Cp("Задача решена верно");
    return message;
}

const std::string& WrongVerdictMessage() {
    static const std::string message = platform::Cp("Задача решена неверно.");
    return message;
}

TOutcome ClassifyOutcome(const std::string& message) {
    static const std::string inputErrors[] = {platform::Cp("Синтаксическая ошибка."),
                                              platform::Cp("Неправильный аргумент."),
                                              platform::Cp("Деление на ноль.")};
    if (message == RightVerdictMessage()) return TOutcome::Right;
    if (message == WrongVerdictMessage()) return TOutcome::Wrong;
    if (std::find(std::begin(inputErrors), std::end(inputErrors), message) != std::end(inputErrors))
        return TOutcome::InputError;
    return TOutcome::Other;
}

bool IsMathematicsEdition(const std::string& versionText) {
    return versionText.find(platform::Cp("Матем")) != std::string::npos;
}

bool NeedsPreview(const TAnswerModel& model) {
    // An essay is prose, never a formula.
    if (model.Kind() == akUnchecked) return false;
    std::string typed;
    for (const auto& entry : model.Input().Entries) typed += entry;
    typed = platform::LowerCase(typed);
    // Operators are counted over the joined entries: "1-2" alone has one and needs no preview,
    // while "-1" and "-2" in two fields make two and do.
    const auto operators = std::count_if(typed.begin(), typed.end(), [](char c) {
        return c == '+' || c == '-' || c == '/' || c == '*';
    });
    return typed.find('^') != std::string::npos || typed.find("sqrt") != std::string::npos || operators > 1;
}

std::string PreviewText(const TAnswerModel& model) { return platform::Cp("*ВАШ ОТВЕТ:* ") + "\r\n" + TypedAnswerLines(model); }

std::string TypedAnswerLines(const TAnswerModel& model) {
    std::string text;
    const auto& entries = model.Input().Entries;
    // Entry i belongs to record i, so the answer set needs at least as many records as there are
    // entries.
    for (std::size_t i = 0; i < entries.size(); ++i)
        text += model.Answers().Answers[i].Text + " $<" + NormalizeAnswerText(entries[i]) + ">$\r\n";
    return text;
}

std::string PlainPreviewText(const std::string& previewText) {
    std::string text = previewText;
    // Both markers are two characters long. After an erase the search resumes at the same
    // position, because the text behind it has moved up: "$<5>$" becomes "5".
    for (const char* marker : {"$<", ">$"})
        for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) text.erase(at, 2);
    return text;
}

std::string JudgeAnswer(const TAnswerModel& model, bool mathematics) {
    try {
        return model.IsCorrect(mathematics) ? RightVerdictMessage() : WrongVerdictMessage();
    } catch (const TError& error) {
        return error.Message();
    }
}
