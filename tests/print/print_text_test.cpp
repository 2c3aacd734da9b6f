/*
 * Checks how the chosen views are joined into one text for printing and how many gauge steps that
 * text will take. The two meet in the last check, where the steps of a fully joined text are
 * counted.
 */
#include "print/print_text.h"

#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

using platform::Cp;

const std::string kRule(80, '_');
const TPrintSources kTexts{"T", "S", "H"};

TEST(JoinPrintText, EachChosenViewUnderItsHeaderInOrder) {
    struct TCase {
        TPrintParts Parts;
        std::string Expected;
    };
    // The task's text is followed by an empty line before the rule, while the solution's is
    // followed by the rule directly. The help comes last and has no rule after it.
    const std::string task = Cp("\r\n \r\n ---------- ЗАДАЧА ----------\r\n \r\nT\r\n\r\n") + kRule + "\r\n\r\n";
    const std::string solution = Cp("\r\n \r\n---------- ПУТЬ РЕШЕНИЯ ----------\r\n \r\nS") + kRule + "\r\n\r\n";
    const std::string help = Cp("\r\n \r\n ---------- ПОМОЩЬ ----------\r\n \r\nH");
    const TCase cases[] = {
        {{true, true, true}, task + solution + help},
        {{false, true, false}, solution},
        {{true, false, true}, task + help},
        {{false, false, true}, help},
        {{false, false, false}, ""},
    };
    for (const TCase& c : cases) EXPECT_EQ(JoinPrintText(c.Parts, kTexts), c.Expected);
}

TEST(PrintGaugeMaximum, DollarsAndLineEndsBeforeTheLastCharacter) {
    EXPECT_EQ(PrintGaugeMaximum(""), 0);
    EXPECT_EQ(PrintGaugeMaximum("$<x>$\r\n"), 3);   // the closing pair still starts before the end
    EXPECT_EQ(PrintGaugeMaximum("a$"), 0);          // a last '$' is not counted
    EXPECT_EQ(PrintGaugeMaximum("\r\r\n\n\r"), 1);  // only CR LF pairs
    const std::string all = JoinPrintText({true, true, true}, kTexts);
    // There are no dollar signs here, only line ends: 8 from the task's part, 6 from the
    // solution's and 4 from the help's.
    EXPECT_EQ(PrintGaugeMaximum(all), 18);
}

} // namespace
