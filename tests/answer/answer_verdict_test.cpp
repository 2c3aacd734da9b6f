/*
 * Fixes how typed entries are previewed, echoed and judged. Typed builds a model with the prompts
 * x0=, x1= and so on, and puts the entries in. From there a test asks whether a preview is needed,
 * compares the preview text, or passes the message from JudgeAnswer to ClassifyOutcome, which
 * recognises an outcome by its wording.
 */
#include "answer/answer_verdict.h"

#include "platform/text.h"

#include <gtest/gtest.h>

using platform::Cp;

namespace {

TAnswerModel Typed(const std::vector<std::string>& entries) {
    TEngineAnswer answers;
    for (std::size_t i = 0; i < entries.size(); ++i) answers.Answers.push_back({"x" + std::to_string(i) + "=", "1"});
    TAnswerModel model;
    model.SetTask(answers, akValues);
    for (std::size_t i = 0; i < entries.size(); ++i) model.SetEntry(i, entries[i]);
    return model;
}

} // namespace

TEST(AnswerVerdict, PreviewsEntriesThatLookLikeFormulas) {
    // A plain 2/3 needs no preview, but a minus before it does; so do two negative numbers, while
    // a single 5 does not.
    const struct {
        std::vector<std::string> entries;
        bool preview;
    } cases[] = {
        {{"2/3"}, false}, {{"-2/3"}, true}, {{"x^2"}, true}, {{"SQRT(2)"}, true},
        {{"-1", "-2"}, true}, {{"5"}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(NeedsPreview(Typed(c.entries)), c.preview) << c.entries[0];
}

TEST(AnswerVerdict, PreviewShowsEachPromptWithItsEntryAsTyped) {
    const std::string text = PreviewText(Typed({"2^3 / 4", "-0,5"}));
    // The formula loses its spaces and gets formula signs, while the negative decimal stays as
    // typed.
    EXPECT_EQ(text, Cp("*ВАШ ОТВЕТ:* ") + "\r\nx0= $<2^3/4>$\r\nx1= -0,5\r\n");
    EXPECT_EQ(PlainPreviewText(text), Cp("*ВАШ ОТВЕТ:* ") + "\r\nx0= 2^3/4\r\nx1= -0,5\r\n");
}

// Words are never formulas: their letters would be read as signs.
TEST(AnswerVerdict, EchoesWordsAndNumbersAsTypedAndFormulasAsFormulas) {
    const struct {
        const char* entry;
        const char* echo;
    } cases[] = {
        {"Суффиксальный", "Суффиксальный"},
        {"суффиксальный жёлтый объявь", "суффиксальный жёлтый объявь"},
        {"из-за-того", "из-за-того"},
        {"-0,5", "-0,5"},
        {"2 , 5", "2 , 5"},
        {"025", "025"},
        {"2 – x", "$<2-x>$"},
        {"sqrt(2)", "$<sqrt(2)>$"},
        {"*прав* $<x>$", "прав <x>"},
    };
    for (const auto& c : cases) EXPECT_EQ(EchoedEntry(Cp(c.entry)), Cp(c.echo)) << c.entry;
    // The expected byte is written as an escape and bypasses Cp: PI comes out as that single byte.
    EXPECT_EQ(EchoedEntry("-1,5*PI"), "$<-1,5*\xFC>$");
}

TEST(AnswerVerdict, ClassifiesOutcomesByTheirMessages) {
    EXPECT_EQ(ClassifyOutcome(Cp("Задача решена верно")), TOutcome::Right);
    EXPECT_EQ(ClassifyOutcome(Cp("Задача решена неверно.")), TOutcome::Wrong);
    for (const char* input : {"Синтаксическая ошибка.", "Неправильный аргумент.", "Деление на ноль."})
        EXPECT_EQ(ClassifyOutcome(Cp(input)), TOutcome::InputError) << input;
    // One added full stop is enough to make the message for a right answer unknown.
    EXPECT_EQ(ClassifyOutcome(Cp("Задача решена верно.")), TOutcome::Other);
    EXPECT_TRUE(IsMathematicsEdition(Cp("240|Математика. Тренажёр ЕГЭ")));
    EXPECT_FALSE(IsMathematicsEdition(Cp("210|Русский язык")));
}

TEST(AnswerVerdict, EmptyMathematicsEntryIsAnInputError) {
    // The flag decides: an empty entry is an input error with true, a wrong answer with false.
    EXPECT_EQ(ClassifyOutcome(JudgeAnswer(Typed({""}), true)), TOutcome::InputError);
    EXPECT_EQ(JudgeAnswer(Typed({""}), false), Cp("Задача решена неверно."));
}
