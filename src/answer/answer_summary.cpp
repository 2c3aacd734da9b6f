#include "answer/answer_summary.h"

#include "answer/answer_verdict.h"
#include "answer/expected_answer.h"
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

} // namespace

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

// One line for the class: typed entries as typed, chosen options, ordered
// and matched items in their places, joined by "; ".
std::string AnswerLine(const TAnswerModel& model) {
    const auto& records = model.Answers().Answers;
    std::vector<std::string> parts;
    const auto itemText = [&](std::size_t place) {
        const int item = model.ItemAt(place);
        return item < 0 ? std::string("-") : PlainText(records[model.ItemRecord(item)].Text);
    };
    if (IsTypedKind(model.Kind()))
        for (const std::string& entry : model.Input().Entries) parts.push_back(PlainText(entry));
    else if (model.Kind() == akOrdering)
        for (std::size_t place = 0; place < model.PlaceCount(); ++place) parts.push_back(itemText(place));
    else if (model.Kind() == akMatching)
        for (std::size_t column = 0; column < model.Categories().size(); ++column)
            for (std::size_t slot = 0; slot < model.ItemCount(); ++slot) {
                const std::size_t place = model.SlotPlace(column, slot);
                if (model.ItemAt(place) >= 0) parts.push_back(itemText(place) + " - " + model.Categories()[column].Caption);
            }
    else {
        const std::string given = PlainText(GivenAnswer(model));
        std::size_t start = 0;
        for (std::size_t end; (end = given.find(kLineEnd, start)) != std::string::npos; start = end + kLineEnd.size())
            parts.push_back(given.substr(start, end - start));
    }
    std::string line;
    for (const std::string& part : parts) line += (line.empty() ? "" : "; ") + part;
    // An essay's lines become one line.
    for (char& c : line)
        if (c == '\r' || c == '\n') c = ' ';
    return line;
}

std::string ExpectedLine(const TAnswerModel& model) {
    if (model.Kind() == akUnchecked) return {}; // an essay expects nothing in particular
    TAnswerModel expected = model;
    EnterExpectedAnswer(expected);
    return AnswerLine(expected);
}

// The panel draws text in black, and a line with colour markers ends in
// navy; a marker turns navy into its colour and any other colour into navy.
// So after the answer a line of two markers alone (blank, it ends in navy)
// lets the verdict open with one marker; with no answer shown the verdict
// opens the text, on black, with two.
std::string VerdictSummary(const TAnswerModel& model, bool right) {
    const std::string given = GivenAnswer(model);
    std::string text;
    if (!given.empty()) text = platform::Cp("**Ваш ответ:*") + kLineEnd + given + "$$" + kLineEnd;
    const auto open = [&](char marker) { return std::string(given.empty() ? 2 : 1, marker); };
    if (right) return text + open('*') + platform::Cp("Ответ верный.*");
    return text + open('#') + platform::Cp("Ответ неверный.#") + kLineEnd +
           platform::Cp("Правильное решение — на вкладке «Решение».");
}
