#pragma once
#include "answer/answer_kind.h"
#include "grammar/answers.h"

#include <cstddef>
#include <string>
#include <vector>

// What the learner has entered so far, in the form the panel records it.
struct TAnswerInput {
    std::vector<std::string> Entries; // kinds 0..3: one typed text per record
    int Selected = -1;                // kind 4: the chosen option, -1 for none
    std::vector<bool> Ticked;         // kind 5: one flag per option
    std::vector<int> Places;          // kinds 6, 7: the item in each place, -1 when empty
    friend bool operator==(const TAnswerInput&, const TAnswerInput&) = default;
};

// One category column of a matching task.
struct TCategory {
    std::size_t Record = 0; // index in the answer set copy
    int Number = 0;         // the category number its items carry
    std::string Caption;    // the text as the category menu shows it
};

// The answer to one task, free of widgets: the answer set copy, the kind and
// the learner's input. The panel is a view on it.
//
// Kinds 4..7 shuffle the copied records. Kind 6 has one place per item, top
// to bottom; item i is record i. Kind 7 takes the records from last to
// first: item i is the i-th item met that way, category c the c-th head.
// Its places are the left column (0 .. ItemCount()-1) followed by the slot
// columns, one per category with ItemCount() slots each.
class TAnswerModel {
public:
    // Replaces the task; a kind outside 0..7 is ignored and false returned.
    bool SetTask(const TEngineAnswer& answers, int kind);
    // As SetTask, the records kept in the answer set's order (the tool).
    bool SetTaskInOrder(const TEngineAnswer& answers, int kind);
    void Clear();
    void SetText(const std::string& text);

    int Kind() const { return Kind_; }
    const TEngineAnswer& Answers() const { return Answers_; }
    const std::string& Text() const { return Text_; }
    const TAnswerInput& Input() const { return Input_; }
    // Takes a saved input back; false when it does not fit this task.
    bool RestoreInput(const TAnswerInput& input);

    // Kinds 0..3.
    void SetEntry(std::size_t field, const std::string& text);
    // Kind 4: the last option whose value is "1", -1 when there is none.
    int CorrectOption() const { return CorrectOption_; }
    void Select(int option);
    // Kind 5.
    void SetTicked(std::size_t option, bool ticked);
    bool IsRightOption(std::size_t option) const;

    // Kinds 6 and 7.
    std::size_t PlaceCount() const { return Input_.Places.size(); }
    int ItemAt(std::size_t place) const { return Input_.Places[place]; }
    std::size_t ItemRecord(int item) const { return ItemRecords_[static_cast<std::size_t>(item)]; }
    void Exchange(std::size_t a, std::size_t b);
    // Kind 7 refuses a drop on a place that holds an item.
    bool AcceptsDrop(std::size_t place) const;

    // Kind 7.
    std::size_t ItemCount() const { return ItemRecords_.size(); }
    const std::vector<TCategory>& Categories() const { return Categories_; }
    std::size_t SlotPlace(std::size_t column, std::size_t slot) const;
    std::string SlotName(std::size_t place) const;
    // Moves the item in the place into the first free slot, in slot-name
    // order, of the category with this number.
    void MoveToCategory(std::size_t place, int categoryNumber);

    // The verdict on the current input. Mathematics evaluates typed values
    // with the calculator; the calculator's errors pass through.
    bool IsCorrect(bool mathematics) const;

private:
    bool Set(const TEngineAnswer& answers, int kind, bool shuffle);
    void Shuffle();
    void BuildInput();
    void BuildMatching();
    int ItemValue(std::size_t place) const;

    int Kind_ = ModeCleared;
    TEngineAnswer Answers_;
    std::string Text_;
    TAnswerInput Input_;
    int CorrectOption_ = -1;
    std::vector<std::size_t> ItemRecords_;
    std::vector<TCategory> Categories_;
};

// The caption of a category head in the menu: the text without its two flag
// characters, each line break turned into one space.
std::string CategoryCaption(const std::string& recordText);
// A record text without its two trailing flag characters (kind 7).
std::string ShownMatchingText(const std::string& recordText);
bool IsCategoryHead(const std::string& recordText);
// A record value as a decimal integer; 0 when it is none.
int RecordNumber(const std::string& value);
