/*
 * Checks how an answer is written into a semicolon-separated row: quoted when it holds a semicolon
 * or quotes, and given a leading apostrophe when a spreadsheet would take it for a formula. Plain
 * signed numbers such as -3 stay as they are.
 */
#include <gtest/gtest.h>

#include "classroom/verdict_csv.h"

TEST(VerdictCsv, FieldsAsSpreadsheetsReadThem) {
    const struct {
        const char* Answer;
        const char* Field;
    } cases[] = {
        {"12,5", "12,5"},
        {"-3", "-3"},
        {"+7", "+7"},
        {"a;b", "\"a;b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"=SUM(A1)", "'=SUM(A1)"},
        {"@x", "'@x"},
        {"-1+cmd", "'-1+cmd"},
        {"", ""},
    };
    for (const auto& c : cases) {
        TStoredVerdict row;
        row.LearnerName = "Анна";
        row.Verdict.Answer = c.Answer;
        row.Verdict.Mode = "training";
        const std::string line = VerdictCsvRow(row);
        EXPECT_NE(line.find(std::string(";") + c.Field + ";"), std::string::npos) << c.Answer << " -> " << line;
        EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
    }
    // The UTF-8 byte order mark, by which spreadsheets recognise the encoding.
    EXPECT_EQ(VerdictCsvHeader().substr(0, 3), "\xEF\xBB\xBF");
}
