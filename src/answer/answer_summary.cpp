#include "answer/answer_summary.h"

#include "answer/answer_verdict.h"
#include "answer/expected_answer.h"
#include "platform/text.h"

namespace {

const std::string kLineEnd = "\r\n";

const std::string& ItemText(const TAnswerModel& model, int item) {
    return model.Answers().Answers[model.ItemRecord(item)].Text;
}

// Each place with its number and the item put there.
std::string OrderGiven(const TAnswerModel& model) {
    std::string given;
    for (std::size_t place = 0; place < model.PlaceCount(); ++place)
        if (model.ItemAt(place) >= 0)
            given += std::to_string(place + 1) + ". " + ItemText(model, model.ItemAt(place)) + kLineEnd;
    return given;
}

// Each category with the items put under it.
std::string MatchGiven(const TAnswerModel& model) {
    std::string given;
    for (std::size_t column = 0; column < model.Categories().size(); ++column) {
        std::string items;
        for (std::size_t slot = 0; slot < model.ItemCount(); ++slot) {
            const int item = model.ItemAt(model.SlotPlace(column, slot));
            if (item >= 0) items += (items.empty() ? "" : "; ") + ItemText(model, item);
        }
        given += model.Categories()[column].Caption + ": " + (items.empty() ? platform::Cp("—") : items) + kLineEnd;
    }
    return given;
}

} // namespace

std::string GivenAnswer(const TAnswerModel& model) {
    const TAnswerInput& input = model.Input();
    const auto& records = model.Answers().Answers;
    std::string given;
    if (model.Kind() == akUnchecked) {
        for (const std::string& entry : input.Entries) given += PlainAnswerText(entry) + kLineEnd;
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
    if (model.Kind() == akOrdering) return OrderGiven(model);
    if (model.Kind() == akMatching) return MatchGiven(model);
    return given;
}

// One line for the class: typed entries as typed, chosen options, ordered
// and matched items in their places, joined by "; ".
std::string AnswerLine(const TAnswerModel& model) {
    const auto& records = model.Answers().Answers;
    std::vector<std::string> parts;
    const auto itemText = [&](std::size_t place) {
        const int item = model.ItemAt(place);
        return item < 0 ? std::string("-") : PlainAnswerText(records[model.ItemRecord(item)].Text);
    };
    if (IsTypedKind(model.Kind()))
        for (const std::string& entry : model.Input().Entries) parts.push_back(PlainAnswerText(entry));
    else if (model.Kind() == akOrdering)
        for (std::size_t place = 0; place < model.PlaceCount(); ++place) parts.push_back(itemText(place));
    else if (model.Kind() == akMatching)
        for (std::size_t column = 0; column < model.Categories().size(); ++column)
            for (std::size_t slot = 0; slot < model.ItemCount(); ++slot) {
                const std::size_t place = model.SlotPlace(column, slot);
                if (model.ItemAt(place) >= 0) parts.push_back(itemText(place) + " - " + model.Categories()[column].Caption);
            }
    else {
        const std::string given = PlainAnswerText(GivenAnswer(model));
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
std::string VerdictSummary(const TAnswerModel& model, TOutcome outcome) {
    // The answer tab gives the verdict of an order or a match alone; the
    // exam review lists their items.
    const bool placed = model.Kind() == akOrdering || model.Kind() == akMatching;
    const std::string given = placed ? std::string() : GivenAnswer(model);
    std::string text;
    if (!given.empty()) text = platform::Cp("**Ваш ответ:*") + kLineEnd + given + "$$" + kLineEnd;
    const auto open = [&](char marker) { return std::string(given.empty() ? 2 : 1, marker); };
    if (outcome == TOutcome::Unjudged)
        return text + open('*') + platform::Cp("Сочинение сохранено.*") + kLineEnd +
               platform::Cp("Программа сочинения не проверяет: сравните своё с планом и критериями "
                            "на вкладке «Решение».");
    if (outcome == TOutcome::Right) return text + open('*') + platform::Cp("Ответ верный.*");
    return text + open('#') + platform::Cp("Ответ неверный.#") + kLineEnd +
           platform::Cp("Правильное решение — на вкладке «Решение».");
}
