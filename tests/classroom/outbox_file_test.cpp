#include "classroom/outbox_file.h"

#include "classroom/retry_pause.h"
#include "platform/error.h"

#include <gtest/gtest.h>

namespace {

TClassVerdict Training() {
    return {"a1", "math", "B01", "Gra\\B01\\percent.gra", 0, true, "12,5", "12,5", 41, 0, kTrainingMode, "", "2027-01-03T05:00:00.000Z"};
}

// Free text carries every character that could end a field or a line.
TClassVerdict Exam() {
    return {"b2", "russian", "A28", "Gra\\A28\\t1.gra", 3, false, "a\tb\nc\\d\r\n", "", 120, 0, kExamMode, "e9", "2027-01-03T05:01:00.000Z"};
}

} // namespace

TEST(OutboxFile, VerdictsComeBackAsTheyWere) {
    const std::vector<TClassVerdict> verdicts = {Training(), Exam()};
    const std::string text = EncodeOutbox(verdicts);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3); // the header and one line each
    EXPECT_EQ(DecodeOutbox(text), verdicts);
    EXPECT_TRUE(DecodeOutbox(EncodeOutbox({})).empty());
}

TEST(OutboxFile, DamagedTextsAreRefused) {
    const std::string line = EncodeOutbox({Training()}).substr(17);
    const std::string header = "Orbelin outbox 1\n";
    const std::string damaged[] = {
        "",                                             // empty
        line,                                           // no header
        header + line.substr(0, line.size() - 1),       // cut short
        header + "a1\tmath\n",                          // fields short
        header + std::string(line).replace(line.find("\t1\t"), 3, "\t2\t"),  // right neither 0 nor 1
        header + std::string(line).replace(line.find("\t41\t"), 4, "\tx\t"), // seconds not a number
        header + "a1\\q" + line.substr(2),              // unknown escape
        header + "\t" + line.substr(3),                 // no id
    };
    for (const std::string& text : damaged) EXPECT_THROW(DecodeOutbox(text), TError) << text;
}

TEST(RetryPause, DoublesUpToTheCeilingAndStartsOverAfterSuccess) {
    TRetryPause pause(1000, 60000);
    const int expected[] = {1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000};
    for (int ms : expected) EXPECT_EQ(pause.Failed(), ms);
    pause.Succeeded();
    EXPECT_EQ(pause.Failed(), 1000);
}
