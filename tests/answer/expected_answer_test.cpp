/*
 * Checks that expected answers written as texts can be entered and judged, and that a set of
 * records which would reject its own answer is found. Verdict follows the whole path: the records
 * go into a model in order, EnterAnswer turns the texts into input, and IsCorrect judges it. Texts
 * that do not fit the task throw TError, while texts that fit but are wrong give "wrong".
 * ExpectedAnswerFault returns an empty string for a sound set.
 */
#include "answer/expected_answer.h"

#include "platform/error.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

TEngineAnswer Records(const std::vector<std::pair<std::string, std::string>>& records) {
    TEngineAnswer answers;
    for (const auto& [text, value] : records) answers.Answers.push_back({text, value});
    return answers;
}

std::string Verdict(const TEngineAnswer& answers, int kind, const std::vector<std::string>& texts) {
    TAnswerModel model;
    model.SetTaskInOrder(answers, kind);
    EnterAnswer(model, texts);
    return model.IsCorrect(true) ? "right" : "wrong";
}

// The endings 10 and 11 part the two categories from the three items. By the values, a belongs to
// category 1, and b and c to category 2.
const TEngineAnswer kMatching = Records({{"A10", "1"}, {"B10", "2"}, {"a11", "1"}, {"b11", "2"}, {"c11", "2"}});

} // namespace

TEST(ExpectedAnswer, EntersAnswersByRecordNumbers) {
    // Both b and c are marked right. As a single choice only the later one, record 3, is accepted;
    // as ticks, 2 and 3 are needed, in either order.
    const auto choice = Records({{"a", "0"}, {"b", "1"}, {"c", "1"}});
    // The values are places: z comes first, x second, y third, so the right answer names records
    // 3, 1, 2, counted from 1.
    const auto order = Records({{"x", "2"}, {"y", "3"}, {"z", "1"}});
    const struct {
        const char* name;
        TEngineAnswer answers;
        int kind;
        std::vector<std::string> texts;
        const char* verdict;
    } cases[] = {
        {"values", Records({{"x=", "2"}}), akValues, {"-(-2)"}, "right"},
        {"single choice", choice, akSingleChoice, {"3"}, "right"},
        {"single choice, not the last marked", choice, akSingleChoice, {"2"}, "wrong"},
        {"ticked options", choice, akMultipleChoice, {"3", "2"}, "right"},
        {"one tick missing", choice, akMultipleChoice, {"2"}, "wrong"},
        {"order", order, akOrdering, {"3", "1", "2"}, "right"},
        {"order reversed", order, akOrdering, {"2", "1", "3"}, "wrong"},
        {"categories", kMatching, akMatching, {"1", "2", "2"}, "right"},
        {"unknown category", kMatching, akMatching, {"1", "2", "5"}, "wrong"},
    };
    for (const auto& c : cases) EXPECT_EQ(Verdict(c.answers, c.kind, c.texts), c.verdict) << c.name;
}

TEST(ExpectedAnswer, RejectsTextsThatDoNotFit) {
    const auto choice = Records({{"a", "0"}, {"b", "1"}});
    // The misfits in turn: option 3 of two, two texts for a single choice, no text for a value,
    // and one category for three items.
    EXPECT_THROW(Verdict(choice, akSingleChoice, {"3"}), TError);
    EXPECT_THROW(Verdict(choice, akSingleChoice, {"1", "2"}), TError);
    EXPECT_THROW(Verdict(Records({{"x=", "1"}}), akValues, {}), TError);
    EXPECT_THROW(Verdict(kMatching, akMatching, {"1"}), TError);
}

TEST(ExpectedAnswer, FindsAnswerSetsThatRejectTheirOwnAnswer) {
    // The unsound sets contradict themselves: no option is marked 1, place 2 of an order is left
    // out, or an item names category 4 where only 1 exists. An essay is sound although its
    // expected value is empty.
    const struct {
        const char* name;
        TEngineAnswer answers;
        int kind;
        bool sound;
    } cases[] = {
        {"values", Records({{"x=", "#<1/3>#"}, {"y=", "PI"}}), akValues, true},
        {"pairs", Records({{"x=", "1"}, {"y=", "2"}}), akPairs, true},
        {"choice", Records({{"a", "0"}, {"b", "1"}}), akSingleChoice, true},
        {"ticks", Records({{"a", "1"}, {"b", "0"}}), akMultipleChoice, true},
        {"order", Records({{"a", "2"}, {"b", "1"}}), akOrdering, true},
        {"matching", kMatching, akMatching, true},
        {"essay, kept unjudged", Records({{"Сочинение:", ""}}), akUnchecked, true},
        {"no right option", Records({{"a", "0"}, {"b", "2"}}), akSingleChoice, false},
        {"a place nobody takes", Records({{"a", "1"}, {"b", "3"}}), akOrdering, false},
        {"an item without a category", Records({{"A10", "1"}, {"a11", "4"}}), akMatching, false},
        {"value the calculator cannot read", Records({{"x=", "2+"}}), akValues, false},
        {"unknown kind", Records({}), 9, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpectedAnswerFault(c.answers, c.kind, true).empty(), c.sound) << c.name;
    EXPECT_EQ(ExpectedAnswerFault(Records({{"a", "0"}, {"b", "2"}}), akSingleChoice, true),
              platform::Cp("ожидаемый ответ не принят: Задача решена неверно."));
}
