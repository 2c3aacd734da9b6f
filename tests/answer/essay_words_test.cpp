/*
 * Checks the word count of an essay against a table of texts.
 */
#include "answer/essay_words.h"

#include "platform/text.h"

#include <gtest/gtest.h>

using platform::Cp;

TEST(EssayWords, CountsWordsNotNumbersOrDashes) {
    // A hyphen joins words and digits alone do not count: "Кто-то" is one word, "12-14" none. A
    // comma parts words even without a space.
    const std::pair<const char*, std::size_t> cases[] = {
        {"", 0},
        {"   \r\n\t ", 0},
        {"Слово", 1},
        {"Ёлка и ёж.", 3},
        {"Кто-то пришёл, что-нибудь принёс.", 4},
        {"Жизнь — это путь - и только", 5},
        {"В 1945 году было 150 дней", 4},
        {"5-й класс", 2},
        {"Text and текст,вместе!", 4},
        {"«Цитата»(скобки)\"кавычки\"", 3},
        {"--- — 12-14 ...", 0},
        {"конец", 1},
    };
    for (const auto& [text, words] : cases) EXPECT_EQ(CountEssayWords(Cp(text)), words) << text;
}
