/*
 * Fills a model with an answer, either from texts or from the answer set's own values, and tests
 * whether a task accepts its own expected answer. Both ways of entering share Arrange for
 * orderings and PlaceItems for matchings, which address items by record because their places may
 * be shuffled. ExpectedAnswerFault then runs the result through JudgeAnswer, the same check a
 * learner's input gets.
 */
#include "answer/expected_answer.h"

#include "answer/answer_verdict.h"
#include "platform/error.h"
#include "platform/text.h"

#include <algorithm>
#include <charconv>

namespace {

// A record number from 1 to count.
std::size_t RecordIndex(const std::string& text, std::size_t count) {
    // The whole text must be digits: with four records "3" gives index 2, while "", "0", "5",
    // "3a", "-1" and a number too large for the type all throw.
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || number < 1 || number > count)
        throw TError("no record number " + text + " (1.." + std::to_string(count) + ")");
    return number - 1;
}

// Places hold item numbers, not record indices, so each is translated through ItemRecord; empty
// places are skipped. In a matching task a category head is no item and ends in the throw.
std::size_t PlaceOfRecord(const TAnswerModel& model, std::size_t record) {
    for (std::size_t p = 0; p < model.PlaceCount(); ++p)
        if (model.ItemAt(p) >= 0 && model.ItemRecord(model.ItemAt(p)) == record) return p;
    throw TError("record " + std::to_string(record + 1) + " is no item");
}

void Arrange(TAnswerModel& model, const std::vector<std::size_t>& recordsTopDown) {
    // Settles the places from the top. With records 2, 0, 1 in place and 0, 1, 2 wanted, the first
    // exchange gives 0, 2, 1 and the second 0, 1, 2. This relies on no record being named twice,
    // as a repeat would pull an item out of a place already settled.
    for (std::size_t p = 0; p < recordsTopDown.size(); ++p) model.Exchange(p, PlaceOfRecord(model, recordsTopDown[p]));
}

void PlaceItems(TAnswerModel& model, const std::vector<int>& categoryOfItem) {
    std::vector<std::size_t> items;
    for (std::size_t i = 0; i < model.ItemCount(); ++i) items.push_back(model.ItemRecord(static_cast<int>(i)));
    // Items of a matching task are numbered from the last record to the first, so items at records
    // 1, 3 and 4 arrive as 4, 3, 1. Sorting pairs categoryOfItem[k] with the k-th item in record
    // order.
    std::sort(items.begin(), items.end());
    for (std::size_t k = 0; k < items.size(); ++k) model.MoveToCategory(PlaceOfRecord(model, items[k]), categoryOfItem[k]);
}

void ExpectCount(std::size_t given, std::size_t needed) {
    if (given != needed)
        throw TError("the task takes " + std::to_string(needed) + " answer texts, " + std::to_string(given) + " given");
}

} // namespace

void EnterAnswer(TAnswerModel& model, const std::vector<std::string>& texts) {
    const std::size_t records = model.Answers().Answers.size();
    switch (model.Kind()) {
    case akSingleChoice:
        ExpectCount(texts.size(), 1);
        model.Select(static_cast<int>(RecordIndex(texts[0], records)));
        return;
    case akMultipleChoice:
        // No count is checked, as an empty list is a valid answer. Ticks set before the call stay,
        // and so do those set before a bad number throws.
        for (const std::string& text : texts) model.SetTicked(RecordIndex(text, records), true);
        return;
    case akOrdering: {
        ExpectCount(texts.size(), records);
        std::vector<std::size_t> order;
        // All numbers are converted before Arrange runs, so a bad one throws with the order
        // unchanged.
        for (const std::string& text : texts) order.push_back(RecordIndex(text, records));
        Arrange(model, order);
        return;
    }
    case akMatching: {
        ExpectCount(texts.size(), model.ItemCount());
        std::vector<int> categories;
        for (const std::string& text : texts) categories.push_back(RecordNumber(text));
        PlaceItems(model, categories);
        return;
    }
    default:
        ExpectCount(texts.size(), model.Input().Entries.size());
        for (std::size_t i = 0; i < texts.size(); ++i) model.SetEntry(i, texts[i]);
    }
}

void EnterExpectedAnswer(TAnswerModel& model) {
    const auto& records = model.Answers().Answers;
    switch (model.Kind()) {
    case akSingleChoice:
        model.Select(model.CorrectOption());
        return;
    case akMultipleChoice:
        // Sets every flag either way, so earlier ticks on wrong options are cleared.
        for (std::size_t j = 0; j < records.size(); ++j) model.SetTicked(j, model.IsRightOption(j));
        return;
    case akOrdering: {
        std::vector<std::size_t> order(records.size());
        for (std::size_t r = 0; r < records.size(); ++r) order[r] = r;
        // Sorts record indices by their values: values 3, 1, 2 give the order 1, 2, 0. Records
        // with equal values keep their record order.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return RecordNumber(records[a].Value) < RecordNumber(records[b].Value);
        });
        Arrange(model, order);
        return;
    }
    case akMatching: {
        std::vector<std::size_t> items;
        for (std::size_t i = 0; i < model.ItemCount(); ++i) items.push_back(model.ItemRecord(static_cast<int>(i)));
        // Must be the same order as in PlaceItems, which matches the categories to the items by
        // position.
        std::sort(items.begin(), items.end());
        std::vector<int> categories;
        for (std::size_t record : items) categories.push_back(RecordNumber(records[record].Value));
        PlaceItems(model, categories);
        return;
    }
    case akUnchecked:
        // Any text is taken, but no field may stay empty.
        for (std::size_t i = 0; i < model.Input().Entries.size(); ++i)
            model.SetEntry(i, records[i].Value.empty() ? platform::Cp("ответ") : records[i].Value);
        return;
    default:
        for (std::size_t i = 0; i < model.Input().Entries.size(); ++i) model.SetEntry(i, records[i].Value);
    }
}

std::string ExpectedAnswerFault(const TEngineAnswer& answers, int kind, bool mathematics) {
    TAnswerModel model;
    if (!model.SetTaskInOrder(answers, kind)) return platform::Cp("неизвестный вид ответа ") + std::to_string(kind);
    std::string outcome;
    // Entering the answer can throw as well, for instance from PlaceOfRecord, so it stands inside
    // the try although JudgeAnswer catches the TError of the check itself.
    try {
        EnterExpectedAnswer(model);
        outcome = JudgeAnswer(model, mathematics);
    } catch (const TError& error) {
        outcome = error.Message();
    }
    // An essay is kept, not judged: taking it is all its check can do.
    const bool taken = outcome == RightVerdictMessage() || outcome == EssayKeptMessage();
    return taken ? std::string() : platform::Cp("ожидаемый ответ не принят: ") + outcome;
}
