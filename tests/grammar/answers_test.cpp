/*
 * Checks how ParseAnswers splits the answer section of a task into quoted names with values and a
 * list of definitions. A table covers the accepted forms; the other tests cover an unclosed quote,
 * the limits of 100 and the independence of a copy. Errors are read through MessageOf, and the
 * records parsed before an error stay in the result.
 */
#include "grammar_test_support.h"

#include <gtest/gtest.h>

namespace {

struct TAnswerCase {
    const char* Section;
    std::vector<TAnswer> Answers;
    std::vector<std::string> Definitions;
};

TEST(ParseAnswersTest, Table) {
    // A comma after a value starts the definitions, a semicolon or a new quote starts the next
    // record, and a leading plus is dropped, so "+-4" gives "-4".
    const TAnswerCase cases[] = {
        {"\"x\"5,a=2,b=3;\r\n", {{"x", "5"}}, {"a=2", "b=3"}},
        {"\"a b\" 1 , 2\r\n", {{"a b", "1"}}, {"2"}},
        {"\"x\"\r\n\"y\"7;", {{"x", ""}, {"y", "7"}}, {}},
        {"\"x\"+-4", {{"x", "-4"}}, {}},
        {"\"x\"5\"y\"6", {{"x", "5"}, {"y", "6"}}, {}},
        {"\"x\"5;\"y\"6,c=1", {{"x", "5"}, {"y", "6"}}, {"c=1"}},
        {"intro line\r\n\"x\"1\r\nignored\r\n", {{"x", "1"}}, {}},
        {"0", {}, {}},
    };
    for (const auto& c : cases) {
        TEngineAnswer answers;
        // Left over on purpose: each parse has to replace old definitions, even when the section
        // has none.
        answers.Definitions = {"stale"};
        ParseAnswers(answers, c.Section);
        // Stops the test on a wrong count, before the loop indexes past the end.
        ASSERT_EQ(answers.Answers.size(), c.Answers.size()) << c.Section;
        for (std::size_t i = 0; i < c.Answers.size(); ++i) {
            EXPECT_EQ(answers.Answers[i].Text, c.Answers[i].Text) << c.Section;
            EXPECT_EQ(answers.Answers[i].Value, c.Answers[i].Value) << c.Section;
        }
        EXPECT_EQ(answers.Definitions, c.Definitions) << c.Section;
    }
}

TEST(ParseAnswersTest, UnclosedQuoteKeepsTheRecordsBefore) {
    TEngineAnswer answers;
    EXPECT_EQ(MessageOf([&] { ParseAnswers(answers, "\"x\"1\r\n\"y 2"); }), "Забыли \" ");
    ASSERT_EQ(answers.Answers.size(), 1u);
    EXPECT_EQ(answers.Answers[0].Value, "1");
}

TEST(ParseAnswersTest, RecordsAndDefinitionsAreBounded) {
    std::string records, definitions = "\"x\"1";
    // Runs from 0 to 100 inclusive, which makes 101 entries, one over the limit.
    for (int i = 0; i <= 100; ++i) {
        records += "\"x\"1\r\n";
        definitions += ",a=" + std::to_string(i);
    }
    TEngineAnswer answers;
    EXPECT_EQ(MessageOf([&] { ParseAnswers(answers, records); }), "В ответе задачи больше 100 записей.");
    EXPECT_EQ(answers.Answers.size(), 100u);
    EXPECT_EQ(MessageOf([&] { ParseAnswers(answers, definitions); }), "В ответе задачи больше 100 определений.");
}

TEST(ParseAnswersTest, AnswerSetCopiesElementByElement) {
    TEngineAnswer answers;
    ParseAnswers(answers, "\"x\"1,d=2");
    TEngineAnswer copy = answers;
    // Parsing into the original again must not reach the copy.
    ParseAnswers(answers, "");
    ASSERT_EQ(copy.Answers.size(), 1u);
    EXPECT_EQ(copy.Definitions, std::vector<std::string>{"d=2"});
}

} // namespace
