/*
 * Checks exam results on their way from the answers to the results table and the enciphered file.
 * Times are the delicate part: short ones are shown in seconds, longer ones in started minutes,
 * and the file keeps only that text. A time read back may thus differ from the one saved, and the
 * tests ask for equal texts where equal seconds cannot be had. Rows, totals and file contents are
 * compared with values written out by hand.
 */
#include "stats/st1_file.h"
#include "stats/st2_file.h"

#include "platform/error.h"
#include "platform/test_support.h"
#include "platform/text.h"

#include <gtest/gtest.h>

using platform::Cp;

namespace {

const std::string kKey = "k3y\nw1th9f";

std::string Stored(const std::string& plain) { return ToStoredForm(CipherStatText(plain, kKey)); }

TExamRow Row(const char* code, const char* name, const char* verdict, int time, int points) {
    return {code, Cp(name), Cp(verdict), time, points};
}

} // namespace

TEST(ExamResults, TimeTextsInSecondsThenInStartedMinutes) {
    // Up to 99 the seconds are shown as they are. From 100 on it is whole minutes plus one, with
    // at least two digits: 539 / 60 is 8, shown as 09, and 540 / 60 is 9, shown as 10.
    const std::pair<int, const char*> cases[] = {{10, "10 сек."}, {90, "90 сек."}, {99, "99 сек."}, {100, "02 мин."},
                                                 {180, "04 мин."}, {539, "09 мин."}, {540, "10 мин."}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(platform::ToUtf8(ExamTimeText(seconds)), text) << seconds;
}

TEST(ExamResults, TotalsCountRightRowsSecondsMinutesAndPoints) {
    TExamTotals totals;
    for (const TExamRow& row : {Row("A01", "a", "верно", 50, 1), Row("A02", "b", "неверно", 80, 0),
                                Row("C01", "c", "верно", 200, 4)})
        totals.Add(row);
    EXPECT_EQ(totals.Right, 2);
    EXPECT_EQ(totals.Points, 5);
    // 130 seconds are 2 minutes, and 200 seconds show as 4 started minutes.
    EXPECT_EQ(platform::ToUtf8(totals.TimeText()), "6 мин.");
}

TEST(ExamResults, RowsListAnsweredTopicsAndSavedResultsLoseTheirVerdicts) {
    // The second result has no verdict, so it counts as unanswered and gets no row; the third one
    // then becomes rows[1].
    std::vector<TStatStruct2> results = {{Cp("верно"), 30, 1}, {"", 10, 0}, {Cp("неверно"), 120, 0}};
    // Each title is split into the code and the name that follows it.
    const auto rows = RowsFromResults(results, {Cp("A01 Первая"), Cp("A02 Вторая"), Cp("B01 Третья")});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], Row("B01", "Третья", "неверно", 120, 0));
    ClearVerdicts(results);
    EXPECT_TRUE(results[0].Verdict.empty());
    EXPECT_EQ(results[0].Points, 0);
    // Only verdict and points are wiped; the time spent stays.
    EXPECT_EQ(results[2].Time, 120);
}

TEST(ExamFile, FiveLinesARowEncipheredWithCrLf) {
    // A row is five lines: code, name, verdict, time as text, points.
    const std::string plain = "A01\n" + Cp("Дроби\nверно\n10 сек.\n") + "1\n";
    EXPECT_EQ(EncodeExamFile({Row("A01", "Дроби", "верно", 10, 1)}, kKey), Stored(plain));
}

// Seconds come back exactly; minutes as minutes * 60 - 50, which shows as the same text.
TEST(ExamFile, ReadsBackWhatItWrote) {
    const std::vector<TExamRow> rows = {Row("A01", "Степени и корни", "верно", 40, 1),
                                        Row("B05", "Экстремум", "неверно", 250, 0), Row("C01", "Сочинение", "верно", 90, 4)};
    const TExamFileContents read = DecodeExamFile(EncodeExamFile(rows, kKey), kKey);
    ASSERT_EQ(read.Rows.size(), 3u);
    EXPECT_EQ(read.Rows[0], rows[0]);
    EXPECT_EQ(read.Rows[2], rows[2]);
    // 250 seconds are written as 05 minutes, and 5 * 60 - 50 gives 250 again. That is a lucky
    // value: 200 would be written as 04 and come back as 190, which still shows as 04.
    EXPECT_EQ(read.Rows[1].Time, 5 * 60 - 50);
    EXPECT_EQ(ExamTimeText(read.Rows[1].Time), ExamTimeText(rows[1].Time));
    EXPECT_EQ(read.LastRow, 2u);
}

// Every time text in minutes reads back as the same text, two minutes included.
TEST(ExamFile, TimesInMinutesShowTheSameTextWhenReadBack) {
    // Two minutes are the special case: 2 * 60 - 50 is 70, which would show as seconds. 100 and
    // 119 are written as 02, 120 and 179 as 03, and 5999 reaches three digits with 100.
    for (const int seconds : {100, 119, 120, 179, 250, 5999}) {
        const TExamFileContents read = DecodeExamFile(EncodeExamFile({Row("A01", "a", "верно", seconds, 1)}, kKey), kKey);
        ASSERT_EQ(read.Rows.size(), 1u);
        EXPECT_EQ(platform::ToUtf8(ExamTimeText(read.Rows[0].Time)), platform::ToUtf8(ExamTimeText(seconds))) << seconds;
    }
}

TEST(ExamFile, RejectsMalformedText) {
    // Compared as UTF-8, so the text does not go through Cp here.
    const std::string message = "Неправильный формат файла статистики !";
    // In the minutes case the number itself fits into 32 bits, but times 60 it is 5999999940,
    // which does not.
    const std::pair<const char*, std::string> cases[] = {
        {"empty file", ""},
        {"time not a number", "A01\nn\nv\nx сек.\n1\n"},
        {"points not a number", "A01\nn\nv\n10 сек.\n1a\n"},
        {"minutes beyond 32 bits of seconds", "A01\nn\nv\n99999999 " + Cp("мин.") + "\n1\n"},
        {"row cut short", "A01\nn\nv\n10 сек.\n"},
        {"last row far from the end", "A01\nn\nv\n10\n1\nB02\na longer name here"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::MessageOf([&] { DecodeExamFile(Stored(c.second), kKey); }), message) << c.first;
}
