/*
 * Builds the text of one printed variant together with its answer key. For each task VariantTexts
 * makes a single answer model, which fixes the drawn order, and both the task's answer lines and
 * its expected answer are read from that model. This is what keeps the numbers in the key true to
 * the sheet; a second model could draw another order. Numbers are counted from zero inside and
 * from one on paper.
 */
#include "tools/worksheet.h"

#include "answer/answer_kind.h"
#include "answer/answer_model.h"
#include "calc/newcalc.h"
#include "platform/error.h"
#include "platform/text.h"

#include <algorithm>

namespace {

using platform::Cp;

const std::string kLineEnd = "\r\n";

// Removes whole CR LF pairs only. VariantTexts then adds exactly one, so the answer lines follow
// the statement directly however many line ends it came with.
std::string WithoutTrailingLineEnds(std::string text) {
    while (text.size() >= 2 && text.compare(text.size() - 2, 2, kLineEnd) == 0) text.resize(text.size() - 2);
    return text;
}

std::string Number(std::size_t n) { return std::to_string(n + 1); }

// The sheet shows the records in the order the panel would draw them; the
// key numbers them the same way, from the same model.
TAnswerModel ModelFor(const TWorksheetTask& task) {
    TAnswerModel model;
    model.SetTask(task.Answers, task.Kind);
    return model;
}

// Goes from a place on the sheet to the item drawn there, and from the item to its record; the
// place must not be used as a record index directly. Matching texts are passed through
// ShownMatchingText first.
std::string ItemText(const TAnswerModel& model, std::size_t place) {
    const std::string& text = model.Answers().Answers[model.ItemRecord(model.ItemAt(place))].Text;
    return model.Kind() == akMatching ? ShownMatchingText(text) : text;
}

std::string AnswerLines(const TAnswerModel& model) {
    const auto& records = model.Answers().Answers;
    std::string lines;
    switch (model.Kind()) {
    case akSingleChoice:
    case akMultipleChoice:
        // Options are numbered by record index, and ExpectedAnswer must use the same index for its
        // numbers to fit.
        for (std::size_t j = 0; j < records.size(); ++j) lines += Number(j) + ") " + records[j].Text + kLineEnd;
        return lines;
    case akOrdering:
        for (std::size_t p = 0; p < model.PlaceCount(); ++p) lines += Number(p) + ") " + ItemText(model, p) + kLineEnd;
        return lines;
    case akMatching:
        for (std::size_t p = 0; p < model.ItemCount(); ++p) lines += Number(p) + ") " + ItemText(model, p) + kLineEnd;
        // Categories carry no number, because the key names them by caption.
        for (const TCategory& category : model.Categories()) lines += Cp("Группа: ") + category.Caption + kLineEnd;
        return lines;
    default:
        for (const TAnswer& record : records) lines += record.Text + " ____________" + kLineEnd;
        return lines;
    }
}

// A value the learner would write as a decimal: "36/5" as "36/5 = 7,2".
std::string ValueText(const std::string& value, const std::vector<std::string>& definitions) {
    std::string number;
    try {
        number = TNewCalc().EvaluateNumeric(value, definitions);
    } catch (const TError&) {
        return value; // not a number (a word of the Russian edition)
    }
    // The comma goes in before the comparison, so a value that equals its own result, such as 5,
    // is printed once instead of as "5 = 5".
    std::replace(number.begin(), number.end(), '.', ',');
    return number == value ? value : value + " = " + number;
}

std::string ExpectedAnswer(const TAnswerModel& model) {
    const auto& records = model.Answers().Answers;
    std::string key;
    // Puts the separator before every part but the first, as in "1; 3".
    const auto add = [&key](const std::string& part) { key += (key.empty() ? "" : "; ") + part; };
    switch (model.Kind()) {
    case akSingleChoice:
        return model.CorrectOption() >= 0 ? Number(static_cast<std::size_t>(model.CorrectOption())) : "-";
    case akMultipleChoice:
        for (std::size_t j = 0; j < records.size(); ++j)
            if (model.IsRightOption(j)) add(Number(j));
        return key.empty() ? "-" : key;
    case akOrdering: {
        // Sorts the places by the rank stored in their records, so the key lists sheet numbers in
        // the right order. If places 1, 2 and 3 hold the ranks 3, 1 and 2, the key reads "2; 3;
        // 1". Equal ranks stay in sheet order because the sort is stable.
        std::vector<std::size_t> places(model.PlaceCount());
        for (std::size_t p = 0; p < places.size(); ++p) places[p] = p;
        std::stable_sort(places.begin(), places.end(), [&](std::size_t a, std::size_t b) {
            return RecordNumber(records[model.ItemRecord(model.ItemAt(a))].Value) <
                   RecordNumber(records[model.ItemRecord(model.ItemAt(b))].Value);
        });
        for (std::size_t p : places) add(Number(p));
        return key;
    }
    case akMatching:
        // A line an item: the captions make a long line otherwise.
        for (std::size_t p = 0; p < model.ItemCount(); ++p) {
            // The record's value holds the number of its category, which is looked up by Number
            // and not by position in the list.
            const int wanted = RecordNumber(records[model.ItemRecord(model.ItemAt(p))].Value);
            for (const TCategory& category : model.Categories())
                if (category.Number == wanted) key += (p ? kLineEnd : "") + Number(p) + " - " + category.Caption;
        }
        return key;
    default:
        for (const TAnswer& record : records)
            add(record.Text + " " + ValueText(record.Value, model.Answers().Definitions));
        return key;
    }
}

std::string TaskHeader(const char* kind, std::size_t n, const TWorksheetTask& task) {
    return "----- " + Cp(kind) + Number(n) + " (" + task.Code + ") -----" + kLineEnd;
}

} // namespace

TVariantTexts VariantTexts(int variant, const std::vector<TWorksheetTask>& tasks,
                           const std::function<void()>& beforeShuffle) {
    const std::string ticket = Cp("    БИЛЕТ № ") + std::to_string(variant);
    TVariantTexts texts{ticket + kLineEnd + " " + kLineEnd, ticket + Cp(". Ответы") + kLineEnd + " " + kLineEnd};
    for (std::size_t n = 0; n < tasks.size(); ++n) {
        // Has to run before ModelFor, where SetTask draws the order; a seed fixed after that would
        // come too late for this task.
        beforeShuffle();
        const TAnswerModel model = ModelFor(tasks[n]);
        texts.Sheet += TaskHeader("ЗАДАЧА № ", n, tasks[n]) + WithoutTrailingLineEnds(tasks[n].Statement) + kLineEnd +
                       AnswerLines(model) + " " + kLineEnd;
        texts.Key += TaskHeader("ОТВЕТ № ", n, tasks[n]) + ExpectedAnswer(model) + kLineEnd;
    }
    return texts;
}
