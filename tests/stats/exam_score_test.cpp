/*
 * Checks how exam points become a grade and how past results survive being stored as text. Item
 * results go through ScoreExam into ScoreLines, while history entries are encoded, mixed with bad
 * lines and decoded again.
 */
#include "stats/exam_history.h"
#include "stats/exam_score.h"

#include "platform/text.h"

#include <gtest/gtest.h>

using platform::Cp;

TEST(ExamScore, GradeByShareOfTheMaximum) {
    // Thresholds are percentages, and reaching one is enough: 12 of 40 is exactly 30% and earns 3,
    // while 11 is 27.5% and stays at 2. A maximum of 0 gives 2.
    const TGradeThresholds thresholds = {30, 55, 80};
    struct TCase {
        int Points, Maximum, Grade;
    } const cases[] = {{0, 40, 2}, {11, 40, 2}, {12, 40, 3}, {21, 40, 3}, {22, 40, 4},
                       {31, 40, 4}, {32, 40, 5}, {40, 40, 5}, {0, 0, 2}, {3, 10, 3}};
    for (const TCase& c : cases)
        EXPECT_EQ(GradeOf(c.Points, c.Maximum, thresholds), c.Grade) << c.Points << " of " << c.Maximum;
    // A teacher's thresholds hold as given.
    EXPECT_EQ(GradeOf(5, 10, {10, 20, 50}), 5);
}

TEST(ExamScore, PartsTotalsAndUnanswered) {
    // A03 comes last yet still counts in part A. B01 was answered for 0 points, so it is not
    // listed as unanswered.
    const std::vector<TExamItemResult> items = {{"A01", true, 1, 1},  {"A02", false, 0, 1}, {"B01", true, 0, 1},
                                                {"B02", true, 1, 1},  {"C01", true, 2, 2},  {"C03", false, 0, 4},
                                                {"A03", true, 1, 1}};
    const TExamScore score = ScoreExam(items, kDefaultGradeThresholds);
    EXPECT_EQ(score.Parts, (std::vector<TExamPartScore>{{'A', 2, 3}, {'B', 1, 2}, {'C', 2, 6}}));
    EXPECT_EQ(score.Points, 5);
    EXPECT_EQ(score.Maximum, 11);
    EXPECT_EQ(score.Grade, 3);
    EXPECT_EQ(score.Unanswered, (std::vector<std::string>{"A02", "C03"}));
    const std::vector<std::string> lines = ScoreLines(score);
    EXPECT_EQ(lines, (std::vector<std::string>{Cp("Часть A: 2 из 3"), Cp("Часть B: 1 из 2"), Cp("Часть C: 2 из 6"),
                                               Cp("Итого: 5 из 11"), Cp("Оценка: 3"), Cp("Без ответа: A02, C03")}));
    EXPECT_EQ(ScoreLines(ScoreExam({{"A01", true, 1, 1}}, kDefaultGradeThresholds)).back(), Cp("Без ответа: нет"));
}

TEST(ExamHistory, ReadsBackAndKeepsTheLinesThatRead) {
    const std::vector<TExamHistoryEntry> entries = {{"2027-01-02T10:15", 12, 40, 3}, {"2027-01-03T09:00", 33, 40, 5}};
    // Starting at -1 shows that decoding writes the count even when it is 0.
    int dropped = -1;
    EXPECT_EQ(DecodeExamHistory(EncodeExamHistory(entries), dropped), entries);
    EXPECT_EQ(dropped, 0);
    std::string text = EncodeExamHistory(entries);
    // The three inserted lines have 50 points of 40, no fields at all, and no grade.
    text.insert(text.find("2027-01-03"), "2027-01-02T11:00\t50\t40\t5\ngarbage\n2027-01-02T12:00\t1\t40\n");
    EXPECT_EQ(DecodeExamHistory(text, dropped), entries);
    EXPECT_EQ(dropped, 3);
    // With a wrong first line the entry after it is dropped too, so both lines count.
    EXPECT_TRUE(DecodeExamHistory("not a history\n2027-01-02T10:15\t1\t2\t2\n", dropped).empty());
    EXPECT_EQ(dropped, 2);
    EXPECT_TRUE(DecodeExamHistory("", dropped).empty());
    EXPECT_EQ(dropped, 0);
}
