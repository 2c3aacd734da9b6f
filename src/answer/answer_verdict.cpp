/*
 * Turns the input held by a TAnswerModel into a verdict message and into the markup that echoes
 * it. JudgeAnswer returns a text whether the check succeeds or throws TError, and ClassifyOutcome
 * maps that text back to a TOutcome, so both must draw on the same message functions. The preview
 * is built from TypedAnswerLines, which shows an entry as a formula or as plain text.
 */
#include "answer/answer_verdict.h"

#include "answer/normalize_answer.h"
#include "calc/calcfailure.h"
#include "platform/error.h"
#include "platform/text.h"

#include <algorithm>
#include <string_view>

const std::string& RightVerdictMessage() {
    static const std::string message = platform::Cp("Задача решена верно");
    return message;
}

const std::string& WrongVerdictMessage() { return WrongSolutionMessage(); }

const std::string& EssayKeptMessage() {
    static const std::string message = platform::Cp("Сочинение сохранено.");
    return message;
}

const std::string& EssayVerdictWord() {
    static const std::string word = platform::Cp("не проверено");
    return word;
}

// Compares whole texts, so a message that differs in one character, even a full stop, ends as
// Other. The wrong verdict is WrongSolutionMessage itself, so an error thrown with that text is
// classed as Wrong too.
TOutcome ClassifyOutcome(const std::string& message) {
    const std::string* inputErrors[] = {&SyntaxErrorMessage(), &BadArgumentMessage(), &DivisionByZeroMessage()};
    if (message == RightVerdictMessage()) return TOutcome::Right;
    if (message == WrongVerdictMessage()) return TOutcome::Wrong;
    if (message == EssayKeptMessage()) return TOutcome::Unjudged;
    for (const std::string* inputError : inputErrors)
        if (message == *inputError) return TOutcome::InputError;
    return TOutcome::Other;
}

bool IsMathematicsEdition(const std::string& versionText) {
    return versionText.find(platform::Cp("Матем")) != std::string::npos;
}

bool IsRussianEdition(const std::string& versionText) {
    return versionText.find(platform::Cp("Русск")) != std::string::npos;
}

bool NeedsPreview(const TAnswerModel& model) {
    // An essay is prose, never a formula.
    if (model.Kind() == akUnchecked) return false;
    std::string typed;
    for (const auto& entry : model.Input().Entries) typed += entry;
    typed = platform::LowerCase(typed);
    // The count runs over all fields together: "1/2" has one operator and needs no preview, "-1/2"
    // has two and does, and so do "-1" and "-2" typed in two fields. An en dash is not counted
    // here.
    const auto operators = std::count_if(typed.begin(), typed.end(), [](char c) {
        return c == '+' || c == '-' || c == '/' || c == '*';
    });
    return typed.find('^') != std::string::npos || typed.find("sqrt") != std::string::npos || operators > 1;
}

std::string PreviewText(const TAnswerModel& model) { return platform::Cp("*ВАШ ОТВЕТ:* ") + "\r\n" + TypedAnswerLines(model); }

namespace {

const char kEnDash = '\x96';

// Only signs of arithmetic between Latin letters and digits make a formula;
// in one, the letters of the Russian alphabet are signs and symbol codes, so
// a word or a plain number is shown as typed.
bool EchoedAsFormula(const std::string& entry) {
    const std::size_t first = entry.find_first_not_of(' ');
    bool operation = platform::LowerCase(entry).find("sqrt") != std::string::npos;
    for (std::size_t i = 0; i < entry.size(); ++i) {
        const auto c = static_cast<unsigned char>(entry[i]);
        const bool sign = c == '+' || c == '-' || entry[i] == kEnDash;
        const bool latin = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!latin && !sign && std::string_view("*/^()., ").find(entry[i]) == std::string_view::npos)
            return false;
        // A sign in first place only belongs to the number: "-5" stays plain, "3-5" is a formula.
        // Since first skips leading spaces, " -5" stays plain as well.
        if (c == '*' || c == '/' || c == '^' || (sign && i != first)) operation = true;
    }
    return operation;
}

// The formula as the learner wrote it: its decimal comma stays (the view
// sets a comma between digits as one).
std::string EchoFormula(const std::string& entry) {
    std::string formula;
    for (std::size_t i = 0; i < entry.size(); ++i) {
        // Takes both letters at once, hence the extra step of i. "2PI - 1,5" becomes 2, the pi
        // character and "-1,5" with no spaces.
        if (entry.compare(i, 2, "PI") == 0) {
            formula += '\xFC';
            ++i;
        } else if (entry[i] == kEnDash) {
            formula += '-';
        } else if (entry[i] != ' ') {
            formula += entry[i];
        }
    }
    return formula;
}

} // namespace

std::string PlainAnswerText(const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '*' || c == '#' || c == '$') continue;
        // A lone line feed gets a carriage return, because AnswerLine splits the text at CR LF; a
        // pair that is already complete is left as it is.
        if (c == '\n' && (i == 0 || text[i - 1] != '\r')) plain += '\r';
        plain += c;
    }
    return plain;
}

std::string EchoedEntry(const std::string& entry) {
    return EchoedAsFormula(entry) ? "$<" + EchoFormula(entry) + ">$" : PlainAnswerText(entry);
}

std::string TypedAnswerLines(const TAnswerModel& model) {
    std::string text;
    const auto& entries = model.Input().Entries;
    // Entry i belongs to record i, whose text is its prompt, so there must not be more entries
    // than records.
    for (std::size_t i = 0; i < entries.size(); ++i)
        text += model.Answers().Answers[i].Text + " " + EchoedEntry(entries[i]) + "\r\n";
    return text;
}

std::string PlainPreviewText(const std::string& previewText) {
    std::string text = previewText;
    // The search resumes at the same position, since the erase has moved the following text there.
    // Single colour markers, such as the asterisks of the heading, stay.
    for (const char* marker : {"$<", ">$"})
        for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) text.erase(at, 2);
    return text;
}

// Only TError becomes a message; any other exception reaches the caller. The caller cannot tell a
// verdict from an error except by passing the text to ClassifyOutcome.
std::string JudgeAnswer(const TAnswerModel& model, bool mathematics) {
    try {
        const bool right = model.IsCorrect(mathematics);
        // The check of an essay only refuses an empty one.
        if (model.Kind() == akUnchecked) return EssayKeptMessage();
        return right ? RightVerdictMessage() : WrongVerdictMessage();
    } catch (const TError& error) {
        return error.Message();
    }
}
