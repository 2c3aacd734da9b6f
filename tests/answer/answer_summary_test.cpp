/*
 * Checks how an answered model is put into words: with the verdict as markup text, as one line, or
 * as a numbered list. Task builds the model, a test enters an answer through it, and mostly whole
 * strings are compared, so a changed space, line end or markup sign fails. Literals with Russian
 * text go through Cp on both sides, so that both are in the core's encoding.
 */
#include "answer/answer_summary.h"

#include "platform/text.h"

#include <gtest/gtest.h>

using platform::Cp;

namespace {

// Records keep their given order, which the tests need to select or tick by index. What a value
// means depends on the kind: the expected entry, 1 for a right option, or the place in an order.
TAnswerModel Task(int kind, const std::vector<std::pair<std::string, std::string>>& records) {
    TEngineAnswer answers;
    for (const auto& [text, value] : records) answers.Answers.push_back({Cp(text), value});
    TAnswerModel model;
    model.SetTaskInOrder(answers, kind);
    return model;
}

} // namespace

TEST(VerdictSummary, KeepsTheAnswerAndTheVerdict) {
    TAnswerModel values = Task(akValues, {{"x =", "2"}, {"y =", "3"}});
    // The spaces typed round the comma must come back unchanged.
    values.SetEntry(0, "2 , 5");
    values.SetEntry(1, "-1");
    EXPECT_EQ(VerdictSummary(values, TOutcome::Right),
              Cp("**Ваш ответ:*\r\nx = 2 , 5\r\ny = -1\r\n$$\r\n*Ответ верный.*"));
    EXPECT_EQ(VerdictSummary(values, TOutcome::Wrong),
              Cp("**Ваш ответ:*\r\nx = 2 , 5\r\ny = -1\r\n$$\r\n#Ответ неверный.#\r\n"
                 "Правильное решение — на вкладке «Решение»."));
}

TEST(VerdictSummary, NamesTheChosenOptions) {
    TAnswerModel single = Task(akSingleChoice, {{"один", "0"}, {"два", "1"}});
    single.Select(1);
    EXPECT_EQ(VerdictSummary(single, TOutcome::Right), Cp("**Ваш ответ:*\r\nдва\r\n$$\r\n*Ответ верный.*"));
    TAnswerModel multiple = Task(akMultipleChoice, {{"один", "1"}, {"два", "0"}, {"три", "1"}});
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the text open.
    EXPECT_EQ(VerdictSummary(multiple, TOutcome::Wrong).rfind(Cp("**Ваш ответ:*\r\nничего не отмечено\r\n"), 0), 0u);
    multiple.SetTicked(0, true);
    multiple.SetTicked(2, true);
    EXPECT_EQ(VerdictSummary(multiple, TOutcome::Right), Cp("**Ваш ответ:*\r\nодин\r\nтри\r\n$$\r\n*Ответ верный.*"));
}

// An essay is shown as the plain text it is: markup signs typed in it show
// nothing of their own, and its lines stay lines.
TEST(VerdictSummary, ShowsAnEssayAsPlainText) {
    TAnswerModel essay = Task(akUnchecked, {{"Сочинение:", ""}});
    // The stars, dollar signs and # disappear, the angle brackets stay, and the typed \n comes out
    // as \r\n.
    essay.SetEntry(0, Cp("Автор *прав*: $<x>$ #1\nВывод."));
    EXPECT_EQ(VerdictSummary(essay, TOutcome::Unjudged),
              Cp("**Ваш ответ:*\r\nАвтор прав: <x> 1\r\nВывод.\r\n$$\r\n*Сочинение сохранено.*\r\n"
                 "Программа сочинения не проверяет: сравните своё с планом и критериями на вкладке «Решение»."));
}

TEST(VerdictSummary, OrderingShowsTheVerdictAlone) {
    const TAnswerModel ordering = Task(akOrdering, {{"a", "1"}, {"b", "2"}});
    EXPECT_EQ(VerdictSummary(ordering, TOutcome::Right), Cp("**Ответ верный.*"));
}

// The class receives the answer and the expected one as one line each.
TEST(AnswerLine, GivesEachKindInOneLine) {
    TAnswerModel values = Task(akValues, {{"x =", "2"}, {"y =", "3"}});
    values.SetEntry(0, "2,5");
    values.SetEntry(1, "-1");
    TAnswerModel single = Task(akSingleChoice, {{"один", "0"}, {"два", "1"}});
    single.Select(0);
    TAnswerModel multiple = Task(akMultipleChoice, {{"один", "1"}, {"два", "0"}, {"три", "1"}});
    multiple.SetTicked(1, true);
    TAnswerModel ordering = Task(akOrdering, {{"a", "1"}, {"b", "2"}, {"c", "3"}});
    // The first and last items change places, so the given line reads c; b; a while the expected
    // one still follows the values 1, 2, 3.
    ordering.Exchange(0, 2);
    TAnswerModel essay = Task(akUnchecked, {{"Сочинение:", ""}});
    essay.SetEntry(0, Cp("Автор *прав*.\nВывод."));
    // The table refers to the models above instead of copying them. In the essay's row the line
    // break becomes two spaces, and nothing is expected.
    const struct {
        const TAnswerModel& Model;
        const char* Given;
        const char* Expected;
    } cases[] = {
        {values, "2,5; -1", "2; 3"},
        {single, "один", "два"},
        {multiple, "два", "один; три"},
        {ordering, "c; b; a", "a; b; c"},
        {essay, "Автор прав.  Вывод.", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnswerLine(c.Model), Cp(c.Given)) << c.Given;
        EXPECT_EQ(ExpectedLine(c.Model), Cp(c.Expected)) << c.Given;
    }
}

TEST(GivenAnswer, ListsTheItemsOfAnOrderInTheirPlaces) {
    TAnswerModel ordering = Task(akOrdering, {{"a", "1"}, {"b", "2"}, {"c", "3"}});
    ordering.Exchange(0, 2);
    EXPECT_EQ(GivenAnswer(ordering), "1. c\r\n2. b\r\n3. a\r\n");
}
