/*
 * Checks how TAnswerModel judges an answer: a test builds a TEngineAnswer from text and value
 * pairs, hands it to SetTask with a kind, puts in an input and asks IsCorrect. SetTask may put the
 * records in another order, so tests of choices, orderings and matchings look records up by value
 * or text instead of by their position in the literal. In orderings and matchings an item, the
 * record behind it and the place that holds it are three different indices, and the helpers lead
 * from a record to its place. The fixture fixes the random seed before every test, which keeps
 * these orders repeatable.
 */
#include "answer/answer_model.h"

#include "platform/error.h"
#include "platform/random.h"
#include "platform/text.h"

#include <gtest/gtest.h>

using platform::Cp;

namespace {

// Definitions matter to values that are expressions: with "a=4" the expected value "a+1" comes to
// 5.
TEngineAnswer Records(const std::vector<std::pair<std::string, std::string>>& records,
                      const std::vector<std::string>& definitions = {}) {
    TEngineAnswer answers;
    for (const auto& [text, value] : records) answers.Answers.push_back({text, value});
    answers.Definitions = definitions;
    return answers;
}

// Entry i goes to field i, so entries must follow the order of the records. An exception from
// IsCorrect leaves this helper untouched, which the tests of input errors rely on.
bool TypedVerdict(int kind, const TEngineAnswer& answers, const std::vector<std::string>& entries, bool maths = true) {
    TAnswerModel model;
    EXPECT_TRUE(model.SetTask(answers, kind));
    for (std::size_t i = 0; i < entries.size(); ++i) model.SetEntry(i, entries[i]);
    return model.IsCorrect(maths);
}

// The place that holds the item of this record.
std::size_t PlaceOfRecord(const TAnswerModel& model, std::size_t record) {
    // An empty place has a negative item, so that is tested before the item is used as an index.
    // PlaceCount() as a result means that no place holds the record, for instance because it is a
    // category head.
    for (std::size_t p = 0; p < model.PlaceCount(); ++p)
        if (model.ItemAt(p) >= 0 && model.ItemRecord(model.ItemAt(p)) == record) return p;
    return model.PlaceCount();
}

// Gives the first match at or after `from`. Heads and items of a matching task can share a value,
// so there the result may be either; the size of the list means no match.
std::size_t RecordWithValue(const TAnswerModel& model, const std::string& value, std::size_t from = 0) {
    const auto& records = model.Answers().Answers;
    for (std::size_t r = from; r < records.size(); ++r)
        if (records[r].Value == value) return r;
    return records.size();
}

// Tells apart records whose values are equal, such as "Veg10" and "leek11", which both carry "12".
std::size_t RecordWithText(const TAnswerModel& model, const std::string& text) {
    const auto& records = model.Answers().Answers;
    for (std::size_t r = 0; r < records.size(); ++r)
        if (records[r].Text == text) return r;
    return records.size();
}

class AnswerModel : public ::testing::Test {
protected:
    // Seeding again for each test makes its order independent of which tests ran before it.
    void SetUp() override { platform::FixRandomSeed(7); }
};

} // namespace

// Every row gets a model of its own, so no entry or choice carries over from one row to the next.
TEST_F(AnswerModel, JudgesTypedValues) {
    // 1/3 is compared to three decimals: "0,333" passes, while "0.33" is about 0.003 off and
    // fails.
    const auto third = Records({{"x=", "#<1/3>#"}});
    // With a=4 the fields expect 5 and 6.2831853; an entry of 6.3 is about 0.017 too large and
    // makes the whole answer wrong.
    const auto two = Records({{"x=", "a+1"}, {"y=", "2*PI"}}, {"a=4"});
    // The expected total is 2+5=7. The entries 6 and 1 reach it although neither equals its own
    // field, while 2 and 6 give 8.
    const auto sum = Records({{"x1=", "2"}, {"x2=", "5"}});
    // Records pair up two by two, here (1,2) and (3,4). The pairs may be swapped as wholes, but
    // the entry (2,1) matches neither.
    const auto pairs = Records({{"x=", "1"}, {"y=", "2"}, {"x=", "3"}, {"y=", "4"}});
    // Both expected pairs are (1,2), so a single entered (1,2) satisfies both, and the pair (7,7)
    // beside it does no harm.
    const auto same = Records({{"x=", "1"}, {"y=", "2"}, {"x=", "1"}, {"y=", "2"}});
    // The en dash is byte \x96 in the model's code page; its literals are split because a
    // hexadecimal escape would otherwise take the following 2 as one more digit. The last rows fix
    // how quotients are read: 1/20000 is 0.00005 and must match a typed 0, and 1/2/4 is
    // (1/2)/4=0.125, where grouping from the right would give 2.
    const struct {
        const char* name;
        int kind;
        TEngineAnswer answers;
        std::vector<std::string> entries;
        bool right;
    } cases[] = {
        {"comma and three decimals", akValues, third, {"0,333"}, true},
        {"decimal comma", akValues, Records({{"x=", "2.5"}}), {"2,5"}, true},
        {"decimal point", akValues, Records({{"x=", "2.5"}}), {"2.5"}, true},
        {"decimal result of an expression", akValues, Records({{"x=", "5/2"}}), {"2,5"}, true},
        {"outside the tolerance", akValues, third, {"0.33"}, false},
        {"definitions and pi", akValues, two, {"5", "6.2831853"}, true},
        {"second field wrong", akValues, two, {"5", "6.3"}, false},
        {"sum in any fields", akSum, sum, {"6", "1"}, true},
        {"wrong sum", akSum, sum, {"2", "6"}, false},
        {"pairs in any order", akPairs, pairs, {"3", "4", "1", "2"}, true},
        {"order within a pair matters", akPairs, pairs, {"2", "1", "3", "4"}, false},
        {"one pair marks every identical pair", akPairs, same, {"1", "2", "7", "7"}, true},
        {"unchecked", akUnchecked, sum, {Cp("сочинение"), "x"}, true},
        {"en dash as a sign", akValues, Records({{"x=", "-2"}}), {"\x96" "2"}, true},
        {"en dash in a difference", akValues, Records({{"x=", "1"}}), {"3\x96" "2"}, true},
        {"quotient written in fixed notation", akValues, Records({{"x=", "#<1/20000>#"}}), {"0"}, true},
        {"quotient of three numbers from the left", akValues, Records({{"x=", "#<1/2/4>#"}}), {"0.125"}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(TypedVerdict(c.kind, c.answers, c.entries), c.right) << c.name;
}

// The first entry is filled in, so one blank field among several is enough to stop the judging.
// Spaces alone count as blank.
TEST_F(AnswerModel, EmptyUncheckedEntryIsAnInputError) {
    for (const char* empty : {"", "   "}) {
        try {
            TypedVerdict(akUnchecked, Records({{"a", ""}, {"b", ""}}), {Cp("текст"), empty});
            // Reached when nothing was thrown; without it a missing exception would let the test
            // pass.
            ADD_FAILURE() << "judged with the entry \"" << empty << "\"";
        } catch (const TError& error) {
            EXPECT_EQ(error.Message(), Cp("Синтаксическая ошибка."));
        }
    }
}

// With the mathematics flag off, entries are compared as words. Letter case, spaces even inside a
// word, ё against е, the kind of dash and one closing full stop make no difference. A second full
// stop, a missing letter or a missing hyphen does.
TEST_F(AnswerModel, ComparesWordsOutsideMathematicsFairly) {
    const struct {
        const char* expected;
        const char* typed;
        bool right;
    } cases[] = {
        {"корова", " коро ва", true},
        {"дописать", "Дописать", true},
        {"дописать", "дописать.", true},
        {"дописать", "  дописать  ", true},
        {"Дописать.", "дописать", true},
        {"ёлка", "елка", true},
        {"елка", "ЁЛКА", true},
        {"северо-восток", "северо\u2013восток", true},
        {"северо\u2013восток", "северо-восток", true},
        {"северо-восток", "северо\u2014восток", true},
        {"дописать", "дописать..", false},
        {"дописать", "описать", false},
        {"северо-восток", "северовосток", false},
        {"корова", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypedVerdict(akValues, Records({{"", Cp(c.expected)}}), {Cp(c.typed)}, false), c.right)
            << c.expected << " / " << c.typed;
}

// A division by zero or an unfinished expression must reach the caller as TError instead of
// turning into a wrong verdict, because callers treat an input error differently from a mistake.
TEST_F(AnswerModel, CalculatorErrorsPassThrough) {
    EXPECT_THROW(TypedVerdict(akValues, Records({{"x=", "1"}}), {"1/0"}), TError);
    EXPECT_THROW(TypedVerdict(akValues, Records({{"x=", "1"}}), {"2+"}), TError);
}

TEST_F(AnswerModel, JudgesChoices) {
    TAnswerModel model;
    ASSERT_TRUE(model.SetTask(Records({{"a", "0"}, {"b", "1"}, {"c", "x"}}), akSingleChoice));
    // Nothing is selected yet, and that counts as wrong without raising an error.
    EXPECT_FALSE(model.IsCorrect(true));
    const int right = static_cast<int>(RecordWithValue(model, "1"));
    EXPECT_EQ(model.CorrectOption(), right);
    // Adding one modulo 3 lands on some other option wherever the shuffle has put the right one.
    model.Select((right + 1) % 3);
    EXPECT_FALSE(model.IsCorrect(true));
    model.Select(right);
    EXPECT_TRUE(model.IsCorrect(true));

    // The same model takes a second task; the selection made before must not count towards it.
    ASSERT_TRUE(model.SetTask(Records({{"a", "1"}, {"b", "0"}, {"c", "1"}}), akMultipleChoice));
    EXPECT_FALSE(model.IsCorrect(true));
    for (std::size_t j = 0; j < 3; ++j) model.SetTicked(j, model.IsRightOption(j));
    EXPECT_TRUE(model.IsCorrect(true));
    // All right options stay ticked here, so the one surplus tick alone turns the verdict.
    model.SetTicked(RecordWithValue(model, "0"), true);
    EXPECT_FALSE(model.IsCorrect(true));
}

TEST_F(AnswerModel, JudgesOrderingByPlace) {
    TAnswerModel model;
    ASSERT_TRUE(model.SetTask(Records({{"one", "1"}, {"two", "2"}, {"three", "3"}}), akOrdering));
    // Place p receives the record with value p+1. The places before p are already settled and hold
    // smaller values, so an exchange never disturbs them; when the record is in place already, it
    // is exchanged with itself.
    for (std::size_t p = 0; p < 3; ++p)
        model.Exchange(p, PlaceOfRecord(model, RecordWithValue(model, std::to_string(p + 1))));
    EXPECT_TRUE(model.IsCorrect(true));
    // The order is now 3, 2, 1: the middle item is still right, yet the whole answer is wrong.
    model.Exchange(0, 2);
    EXPECT_FALSE(model.IsCorrect(true));
}

TEST_F(AnswerModel, MatchesItemsIntoCategorySlots) {
    TAnswerModel model;
    // Heads end in "0"; items in another flag character. Category 12 is
    // judged by its whole number, not by its last digit.
    ASSERT_TRUE(model.SetTask(Records({{"Fruit\r\nkinds10", "1"}, {"Veg10", "12"}, {"apple11", "1"},
                                       {"pear11", "1"}, {"leek11", "12"}}),
                              akMatching));
    ASSERT_EQ(model.ItemCount(), 3u);
    ASSERT_EQ(model.Categories().size(), 2u);
    // Three places in the left column plus two categories with three slots each: 3+2*3=9. Every
    // category has room for all items, so the number of slots gives no hint.
    ASSERT_EQ(model.PlaceCount(), 9u);
    EXPECT_FALSE(model.IsCorrect(true));
    // The caption loses its closing "10", and the line break inside it becomes one space.
    for (const auto& c : model.Categories())
        EXPECT_TRUE(c.Caption == "Fruit kinds" || c.Caption == "Veg") << c.Caption;

    const std::size_t apple = PlaceOfRecord(model, RecordWithValue(model, "1", 0));
    for (std::size_t place = 0; place < 3; ++place) {
        // The record has to be read before the move, since afterwards the place has no item to ask
        // for.
        const std::size_t record = model.ItemRecord(model.ItemAt(place));
        // The target is named by its category number, such as 12, and not by its column; the model
        // finds the free slot itself.
        model.MoveToCategory(place, RecordNumber(model.Answers().Answers[record].Value));
        EXPECT_LT(model.ItemAt(place), 0) << "the left place empties";
    }
    EXPECT_TRUE(model.IsCorrect(true));
    // The leek sits in this slot, and a filled slot takes no further item.
    EXPECT_FALSE(model.AcceptsDrop(PlaceOfRecord(model, RecordWithText(model, "leek11"))));
    EXPECT_TRUE(model.AcceptsDrop(apple));

    // A fruit moved into the vegetables' free slot is wrong.
    const std::size_t leek = PlaceOfRecord(model, RecordWithText(model, "leek11"));
    // The leek is alone in its category and so holds the first slot of its column, place 3 or 6
    // depending on the order of the categories. The first fruit slot is the other of the two.
    const std::size_t firstFruitSlot = leek == 3 ? 6 : 3;
    model.MoveToCategory(firstFruitSlot, 12);
    EXPECT_FALSE(model.IsCorrect(true));
}

TEST_F(AnswerModel, NamesSlotsByRecordSlotAndCategory) {
    TAnswerModel model;
    ASSERT_TRUE(model.SetTask(Records({{"A10", "3"}, {"x11", "3"}}), akMatching));
    // Both records carry "3", so the value alone doesn't find the head. The text decides, and 1 -
    // head switches to the other of the two records.
    const std::size_t head = RecordWithValue(model, "3");
    const std::size_t record = model.Answers().Answers[head].Text == "A10" ? head : 1 - head;
    // The name is made of the head's record index, the slot within the category (0) and the
    // category number (3).
    EXPECT_EQ(model.SlotName(model.SlotPlace(0, 0)), "Image_" + std::to_string(record) + "_0_3");
}

// The seed is fixed once, before both calls, so equal orders mean that the second shuffle doesn't
// go on from where the first one stopped.
TEST_F(AnswerModel, ShufflesAlikeWithinOneSecondAndIgnoresUnknownKinds) {
    const auto answers = Records({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}});
    TAnswerModel first, second;
    first.SetTask(answers, akOrdering);
    second.SetTask(answers, akOrdering);
    for (std::size_t r = 0; r < 5; ++r) EXPECT_EQ(first.Answers().Answers[r].Text, second.Answers().Answers[r].Text);
    // An unknown kind is refused before anything changes: the ordering task set earlier stays in
    // force.
    EXPECT_FALSE(first.SetTask(answers, 8));
    EXPECT_EQ(first.Kind(), akOrdering);
    first.Clear();
    EXPECT_EQ(first.Kind(), ModeCleared);
    // A cleared model can still be asked for a verdict and answers false.
    EXPECT_FALSE(first.IsCorrect(true));
}

TEST_F(AnswerModel, RestoresASavedInputOfTheSameTask) {
    TAnswerModel model;
    model.SetTask(Records({{"x=", "1"}, {"y=", "2"}}), akValues);
    model.SetEntry(1, "2");
    // This is a copy, so emptying the field on the next line leaves the saved entry as it was.
    const TAnswerInput saved = model.Input();
    model.SetEntry(1, "");
    EXPECT_TRUE(model.RestoreInput(saved));
    EXPECT_EQ(model.Input().Entries[1], "2");
    TAnswerInput other = saved;
    // Three entries don't fit a task with two fields, so the input is refused.
    other.Entries.push_back("3");
    EXPECT_FALSE(model.RestoreInput(other));
}
