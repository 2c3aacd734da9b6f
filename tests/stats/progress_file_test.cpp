/*
 * Checks the text form of the topic counters and the day history. A header line is followed by
 * lines of tab-separated fields, and decoding fits them to a list of topic codes, so a count
 * follows its code and not its old index. What cannot be read adds to Dropped while the rest is
 * kept. The separate history text is read by DecodeHistoryFile under the same rules.
 */
#include "stats/progress_file.h"

#include <gtest/gtest.h>

namespace {

// The position in this list is the topic index the tests use: A01 is 1 and B01 is 3.
const std::vector<std::string> kCodes = {"---", "A01", "A02", "B01"};

// The counters are sized to kCodes first, so that the topic indexes passed in have a slot to count
// in.
TTopicCounters Counted(std::initializer_list<std::pair<std::size_t, bool>> verdicts) {
    TTopicCounters counters;
    counters.Resize(kCodes.size());
    for (const auto& [topic, right] : verdicts) counters.Count(topic, right);
    return counters;
}

// The topic is printed on failure, since callers also run this in a loop where the line alone
// would not tell which topic is off.
void ExpectCounts(const TTopicCounters& counters, std::size_t topic, int right, int wrong) {
    EXPECT_EQ(counters[topic].Right, right) << topic;
    EXPECT_EQ(counters[topic].Wrong, wrong) << topic;
}

} // namespace

TEST(ProgressFile, CountersAndHistoryComeBackAsTheyWere) {
    const TTopicCounters counters = Counted({{1, true}, {1, false}, {3, true}, {3, true}});
    TProgressHistory history;
    history.Count("2026-12-22", "A01", true);
    const std::string text = EncodeProgress(counters, kCodes, history);
    // Fields are index, code, right and wrong. Topics 0 and 2 have no counts and so get no line.
    EXPECT_EQ(text, "Orbelin progress 2\n1\tA01\t1\t1\n3\tB01\t2\t0\nOrbelin history 1\n2026-12-22\tA01\t1\t0\n");
    const TProgressContents read = DecodeProgress(text, kCodes);
    EXPECT_EQ(read.Dropped, 0u);
    EXPECT_TRUE(read.WithHistory);
    ASSERT_EQ(read.Counters.Size(), kCodes.size());
    for (std::size_t topic = 0; topic < kCodes.size(); ++topic)
        ExpectCounts(read.Counters, topic, counters[topic].Right, counters[topic].Wrong);
    EXPECT_EQ(read.History.EncodeLines(), history.EncodeLines());
}

// A catalogue with a topic more before B01 still gives B01 its counts; a
// topic that is gone is dropped. The file of earlier runs, without a
// history section, reads as well.
TEST(ProgressFile, TopicsAreFoundByTheirCodes) {
    const TProgressContents read =
        DecodeProgress("Orbelin progress 1\n1\tA01\t1\t1\n3\tB01\t2\t0\n2\tX99\t5\t5\n", {"---", "A01", "A02", "A03", "B01"});
    // The X99 line is well formed, only unknown to the catalogue, so it is left out without
    // counting as damage.
    EXPECT_EQ(read.Dropped, 0u);
    EXPECT_FALSE(read.WithHistory);
    ExpectCounts(read.Counters, 1, 1, 1);
    ExpectCounts(read.Counters, 4, 2, 0);
    // Index 3 in the text was B01 but is A03 in this catalogue; A03 must not inherit the 2 right
    // answers.
    ExpectCounts(read.Counters, 3, 0, 0);
}

// One damaged line costs that line alone; a text that is no progress file
// drops all of it.
TEST(ProgressFile, DamagedLinesAreDroppedAndTheRestKept) {
    // This line gives A01 one right answer, so a result of 1 shows that it survived the damage
    // beside it.
    const std::string good = "1\tA01\t1\t1\n";
    // Dropped is not purely a count of lines: the empty text and a version 2 text that ends before
    // its history section each give 1.
    const struct {
        std::string text;
        std::size_t dropped;
        int right; // of A01
    } cases[] = {
        {"", 1, 0},
        {"1\tA01\t1\t1\n", 1, 0},                                      // no header
        {"Orbelin progress 1\n" + good + "3\tB01\t1\n", 1, 1},          // a field short
        {"Orbelin progress 1\n" + good + "3\tB01\tx\t1\n", 1, 1},      // not a number
        {"Orbelin progress 1\n" + good + "3\tB01\t-3\t1\n", 1, 1},     // negative
        {"Orbelin progress 1\nz\tB01\t1\t1\n" + good, 1, 1},           // no index
        {"Orbelin progress 1\n" + good + "3\tB01\t1\t99999999999\n", 1, 1},
        {"Orbelin progress 2\n" + good, 1, 1},                          // cut before its history
        {"Orbelin progress 2\n" + good + "Orbelin history 1\n22.12.2026\tA01\t1\t0\n", 1, 1},
        {"Orbelin progress 2\n" + good + "Orbelin history 1\n2026-12-22\tA01\t1\n", 1, 1},
        {"Orbelin progress 1\r\n1\tA01\t1\t1\r\n", 0, 1},              // another system's line ends
    };
    for (const auto& c : cases) {
        const TProgressContents read = DecodeProgress(c.text, kCodes);
        EXPECT_EQ(read.Dropped, c.dropped) << c.text;
        // Even a refused text must give counters sized to kCodes, or the index below would be out
        // of range.
        ASSERT_EQ(read.Counters.Size(), kCodes.size());
        EXPECT_EQ(read.Counters[1].Right, c.right) << c.text;
    }
}

// Lines that add up past the largest count stop there instead of wrapping
// round to a negative count that would make the file damaged.
TEST(ProgressFile, CountsSaturate) {
    // Lines for the same topic add up: the right answers stop at 2147483647, while the wrong ones
    // come to 1 + 1 + 1 = 3.
    std::string text = "Orbelin progress 2\n";
    for (int k = 0; k < 3; ++k) text += "1\tA01\t2147483647\t1\n";
    text += "Orbelin history 1\n";
    // Two of these lines already pass the limit, so the history has to stop at 2147483647 too.
    for (int k = 0; k < 3; ++k) text += "2026-12-22\tA01\t2147483000\t0\n";
    const TProgressContents read = DecodeProgress(text, kCodes);
    EXPECT_EQ(read.Dropped, 0u);
    ExpectCounts(read.Counters, 1, 2147483647, 3);
    EXPECT_EQ(read.History.At("2026-12-22", "A01").Right, 2147483647);
    TTopicCounters counters = read.Counters;
    // A verdict counted in memory at the limit must leave the count there as well.
    counters.Count(1, true);
    ExpectCounts(counters, 1, 2147483647, 3);
    // Counts held at the limit must still be written as numbers the decoder accepts, or a save
    // would damage its own file.
    const TProgressContents again = DecodeProgress(EncodeProgress(counters, kCodes, read.History), kCodes);
    EXPECT_EQ(again.Dropped, 0u);
    ExpectCounts(again.Counters, 1, 2147483647, 3);
}

TEST(ProgressHistory, CountsPerDayAndTopic) {
    TProgressHistory history;
    history.Count("2026-12-21", "A01", true);
    history.Count("2026-12-22", "A01", false);
    history.Count("2026-12-22", "B01", true);
    history.Count("2026-12-22", "B01", true);
    const auto days = history.Days();
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].Date, "2026-12-21");
    EXPECT_EQ(days[0].Right, 1);
    // A day sums its topics: the 22nd has 2 right from B01 and 1 wrong from A01.
    EXPECT_EQ(days[1].Right, 2);
    EXPECT_EQ(days[1].Wrong, 1);
    EXPECT_EQ(history.At("2026-12-22", "B01").Right, 2);

    std::size_t dropped = 0;
    // EncodeLines gives the lines without a header, so one is put in front to make a whole file.
    const TProgressHistory read = DecodeHistoryFile("Orbelin history 1\n" + history.EncodeLines(), dropped);
    EXPECT_EQ(dropped, 0u);
    EXPECT_EQ(read.EncodeLines(), history.EncodeLines());
    EXPECT_EQ(read.At("2026-12-22", "A01").Wrong, 1);
}

// The history file of earlier runs.
TEST(ProgressHistory, DamagedLinesOfTheEarlierFileAreDropped) {
    const struct {
        const char* text;
        std::size_t dropped;
    } cases[] = {{"", 1},
                 {"Orbelin progress 1\n", 1},
                 {"Orbelin history 1\n22.12.2026\tA01\t1\t0\n2026-12-22\tA01\t1\t0\n", 1},
                 {"Orbelin history 1\n2026-12-22\tA01\t1\n", 1}};
    for (const auto& c : cases) {
        // Starts at 0 for each case, so the check holds whether the decoder sets the number or
        // adds to it.
        std::size_t dropped = 0;
        DecodeHistoryFile(c.text, dropped);
        EXPECT_EQ(dropped, c.dropped) << c.text;
    }
}
