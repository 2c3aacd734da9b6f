/*
 * Holds one task's expected answers together with the user's input, and decides whether the two
 * agree. Setting a task clears the old state, copies the records, shuffles them if asked, then
 * builds the matching lists and the starting input; this order matters because the later steps
 * store indexes into the records. The editing methods change the input, and IsCorrect compares it
 * with the records. For ordering and matching the input is a list of places, each holding an item
 * index or -1 when empty, and ItemRecords_ leads from an item to its record.
 */
#include "answer/answer_model.h"

#include "answer/normalize_answer.h"
#include "calc/calcfailure.h"
#include "calc/newcalc.h"
#include "platform/error.h"
#include "platform/number_format.h"
#include "platform/random.h"
#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// The largest difference that still counts as equal: 0.3333 passes for 1/3, being off by about
// 0.00003, while 0.333, off by about 0.0003, does not.
constexpr double kTolerance = 0.0001;

// The calculator's message for input it cannot read.
[[noreturn]] void FailAsSyntaxError() { throw TError(SyntaxErrorMessage()); }

// The number text of the calculator as a double.
double NumberOf(const std::string& text) {
    const auto value = platform::ReadNumberText(text);
    if (!value) FailAsSyntaxError();
    return *value;
}

// Entered and expected texts both go through here, so they are read by the same rules. Text that
// gives no number throws TError instead of counting as a wrong answer.
double Evaluate(TNewCalc& calc, const std::string& text, const std::vector<std::string>& definitions) {
    return NumberOf(calc.EvaluateNumeric(NormalizeAnswerText(text), definitions));
}

} // namespace

// The whole text has to be a number: "12" gives 12, while "12a", an empty text or a number too
// large for int gives 0. MoveToCategory ignores category number 0.
int RecordNumber(const std::string& value) {
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    return error == std::errc() && end == value.data() + value.size() ? number : 0;
}

bool IsCategoryHead(const std::string& recordText) { return !recordText.empty() && recordText.back() == '0'; }

// Drops the last two characters, the final one being what IsCategoryHead tests: "Fish 0" is shown
// as "Fish". A text shorter than two gives an empty string.
std::string ShownMatchingText(const std::string& recordText) {
    return recordText.substr(0, recordText.size() >= 2 ? recordText.size() - 2 : 0);
}

std::string CategoryCaption(const std::string& recordText) {
    const std::string shown = ShownMatchingText(recordText);
    std::string caption;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // A line break becomes one space unless a space already stands on either side: "a\r\nb"
        // and "a \r\nb" both give "a b". A lone carriage return is copied as it is.
        if (shown[i] == '\r' && i + 1 < shown.size() && shown[i + 1] == '\n') {
            ++i;
            const bool spaceBefore = !caption.empty() && caption.back() == ' ';
            const bool spaceAfter = i + 1 < shown.size() && shown[i + 1] == ' ';
            if (!spaceBefore && !spaceAfter) caption += ' ';
        } else {
            caption += shown[i];
        }
    }
    return caption;
}

bool TAnswerModel::SetTask(const TEngineAnswer& answers, int kind) { return Set(answers, kind, true); }

bool TAnswerModel::SetTaskInOrder(const TEngineAnswer& answers, int kind) { return Set(answers, kind, false); }

bool TAnswerModel::Set(const TEngineAnswer& answers, int kind, bool shuffle) {
    // An unknown kind is refused before Clear, so the task already held stays.
    if (!IsAnswerKind(kind)) return false;
    Clear();
    Kind_ = kind;
    Answers_ = answers;
    // Typed kinds keep their order, because IsCorrect pairs values with their fields by position.
    if (shuffle && kind >= akSingleChoice) Shuffle();
    if (kind == akMatching) BuildMatching();
    BuildInput();
    return true;
}

void TAnswerModel::Clear() {
    Kind_ = ModeCleared;
    Answers_ = TEngineAnswer{};
    Text_.clear();
    Input_ = TAnswerInput{};
    CorrectOption_ = -1;
    ItemRecords_.clear();
    Categories_.clear();
}

void TAnswerModel::SetText(const std::string& text) {
    Clear();
    Kind_ = ModeTextOnly;
    Text_ = text;
}

// Two tasks set up within the same second get the same order.
void TAnswerModel::Shuffle() {
    auto& records = Answers_.Answers;
    const std::size_t n = records.size();
    if (n == 0) return;
    platform::SeedRandomFromClock();
    for (std::size_t k = 0; k < n * n; ++k) {
        const std::size_t a = static_cast<std::size_t>(platform::Random()) % n;
        const std::size_t b = static_cast<std::size_t>(platform::Random()) % n;
        std::swap(records[a], records[b]);
    }
}

void TAnswerModel::BuildMatching() {
    const auto& records = Answers_.Answers;
    // Runs from the last record to the first, so categories and items both come out in reverse
    // record order.
    for (std::size_t r = records.size(); r-- > 0;) {
        if (IsCategoryHead(records[r].Text))
            Categories_.push_back({r, RecordNumber(records[r].Value), CategoryCaption(records[r].Text)});
        else
            ItemRecords_.push_back(r);
    }
}

void TAnswerModel::BuildInput() {
    const std::size_t n = Answers_.Answers.size();
    if (IsTypedKind(Kind_)) Input_.Entries.assign(n, std::string());
    if (Kind_ == akMultipleChoice) Input_.Ticked.assign(n, false);
    // If several records hold "1" the last one counts; with none, CorrectOption_ stays -1 and no
    // selection is right.
    if (Kind_ == akSingleChoice)
        for (std::size_t j = 0; j < n; ++j)
            if (Answers_.Answers[j].Value == "1") CorrectOption_ = static_cast<int>(j);
    if (Kind_ == akOrdering) {
        for (std::size_t i = 0; i < n; ++i) ItemRecords_.push_back(i);
        for (std::size_t i = 0; i < n; ++i) Input_.Places.push_back(static_cast<int>(i));
    }
    if (Kind_ == akMatching) {
        // The first ItemCount() places hold the items not yet sorted; then each category gets a
        // block of as many slots, so it could take them all. Three items and two categories make 9
        // places, of which 3 to 8 start empty.
        Input_.Places.assign(ItemCount() * (1 + Categories_.size()), -1);
        for (std::size_t i = 0; i < ItemCount(); ++i) Input_.Places[i] = static_cast<int>(i);
    }
}

bool TAnswerModel::RestoreInput(const TAnswerInput& input) {
    // The input is taken whole or not at all: one with other counts leaves the present input
    // unchanged. The cast keeps the comparison signed, so a negative Selected passes.
    const bool fits = input.Entries.size() == Input_.Entries.size() && input.Ticked.size() == Input_.Ticked.size() &&
                      input.Places.size() == Input_.Places.size() &&
                      input.Selected < static_cast<int>(Answers_.Answers.size());
    if (fits) Input_ = input;
    return fits;
}

void TAnswerModel::SetEntry(std::size_t field, const std::string& text) { Input_.Entries.at(field) = text; }

void TAnswerModel::Select(int option) { Input_.Selected = option; }

void TAnswerModel::SetTicked(std::size_t option, bool ticked) { Input_.Ticked.at(option) = ticked; }

bool TAnswerModel::IsRightOption(std::size_t option) const { return Answers_.Answers.at(option).Value == "1"; }

void TAnswerModel::Exchange(std::size_t a, std::size_t b) { std::swap(Input_.Places.at(a), Input_.Places.at(b)); }

bool TAnswerModel::AcceptsDrop(std::size_t place) const {
    return Kind_ == akOrdering || (Kind_ == akMatching && ItemAt(place) < 0);
}

std::size_t TAnswerModel::SlotPlace(std::size_t column, std::size_t slot) const {
    return ItemCount() * (1 + column) + slot;
}

std::string TAnswerModel::SlotName(std::size_t place) const {
    // Reverses SlotPlace: with 3 items, column 1 and slot 2 make place 8, and 8 / 3 - 1 gives back
    // 1, 8 % 3 gives 2. The place has to lie in a category block, not among the first ItemCount()
    // places.
    const std::size_t column = place / ItemCount() - 1;
    const TCategory& category = Categories_.at(column);
    return "Image_" + std::to_string(category.Record) + "_" + std::to_string(place % ItemCount()) + "_" +
           std::to_string(category.Number);
}

void TAnswerModel::MoveToCategory(std::size_t place, int categoryNumber) {
    if (categoryNumber == 0 || ItemAt(place) < 0) return;
    std::vector<std::pair<std::string, std::size_t>> slots;
    for (std::size_t column = 0; column < Categories_.size(); ++column)
        if (Categories_[column].Number == categoryNumber)
            for (std::size_t k = 0; k < ItemCount(); ++k) {
                const std::size_t slot = SlotPlace(column, k);
                slots.emplace_back(SlotName(slot), slot);
            }
    // Free slots are taken in the order of their names as text, not by number: slot 10 comes
    // before slot 1, because '0' sorts before '_'.
    std::sort(slots.begin(), slots.end());
    for (const auto& [name, slot] : slots)
        if (ItemAt(slot) < 0) {
            // The swap leaves the slot's -1 in the item's old place, so no item is lost or
            // doubled.
            Exchange(place, slot);
            return;
        }
}

int TAnswerModel::ItemValue(std::size_t place) const {
    return RecordNumber(Answers_.Answers[ItemRecord(ItemAt(place))].Value);
}

bool TAnswerModel::IsCorrect(bool mathematics) const {
    const auto& records = Answers_.Answers;
    const auto& entries = Input_.Entries;
    const auto& definitions = Answers_.Definitions;
    TNewCalc calc;
    switch (Kind_) {
    case akValues:
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (mathematics) {
                const double entered = Evaluate(calc, entries[i], definitions);
                if (std::fabs(entered - Evaluate(calc, records[i].Value, definitions)) > kTolerance) return false;
            } else if (FoldWordAnswer(NormalizeAnswerText(entries[i])) !=
                       FoldWordAnswer(NormalizeAnswerText(records[i].Value))) {
                return false;
            }
        }
        return true;
    case akSum: {
        double entered = 0, expected = 0;
        // Only the totals are compared: where 2 and 3 are expected, 1 and 4 are right as well.
        for (const auto& text : entries) entered += Evaluate(calc, text, definitions);
        for (const auto& record : records) expected += Evaluate(calc, record.Value, definitions);
        return std::fabs(entered - expected) <= kTolerance;
    }
    case akPairs: {
        const std::size_t n = records.size() / 2;
        std::vector<std::pair<double, double>> expected;
        for (std::size_t k = 0; k < n; ++k)
            expected.emplace_back(Evaluate(calc, records[2 * k].Value, definitions),
                                  Evaluate(calc, records[2 * k + 1].Value, definitions));
        std::vector<bool> marked(n, false);
        std::size_t count = 0;
        for (std::size_t j = 0; j < n; ++j) {
            const std::pair<double, double> pair(Evaluate(calc, entries[2 * j], definitions),
                                                 Evaluate(calc, entries[2 * j + 1], definitions));
            // Pairs may come in any order, but a marked one is not counted again: with (1, 2) and
            // (3, 4) expected, entering (1, 2) twice counts 1 of 2 and fails.
            for (std::size_t k = 0; k < n; ++k)
                if (expected[k] == pair && !marked[k]) {
                    marked[k] = true;
                    ++count;
                }
        }
        return count == n;
    }
    case akUnchecked:
        // Nothing is compared, but an empty field is still no answer.
        for (const auto& text : entries)
            if (text.find_first_not_of(' ') == std::string::npos) FailAsSyntaxError();
        return true;
    case akSingleChoice:
        return CorrectOption_ >= 0 && Input_.Selected == CorrectOption_;
    case akMultipleChoice:
        for (std::size_t j = 0; j < records.size(); ++j)
            if (Input_.Ticked[j] != IsRightOption(j)) return false;
        return true;
    case akOrdering:
        // The last two digits of the value give the place, counted from 1: an item of value 203
        // belongs at index 2.
        for (std::size_t p = 0; p < PlaceCount(); ++p)
            if (ItemValue(p) % 100 != static_cast<int>(p) + 1) return false;
        return true;
    case akMatching: {
        std::size_t count = 0;
        // The whole category number, as the category menu places items:
        // categories 2 and 12 are different ones.
        for (std::size_t place = ItemCount(); place < PlaceCount(); ++place) {
            const TCategory& category = Categories_[place / ItemCount() - 1];
            if (ItemAt(place) >= 0 && ItemValue(place) == category.Number) ++count;
        }
        // Items still outside the category blocks were not counted, so each item has to be sorted.
        return count == ItemCount();
    }
    default:
        return false;
    }
}
