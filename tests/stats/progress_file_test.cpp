/*
 * Checks the two text forms in which answers are kept: right and wrong counts per topic, and a
 * history of them per day. Counts are encoded, decoded again and compared, and damaged texts must
 * raise an error. Topics are matched by code and not by position, so that saved counts survive a
 * changed catalogue.
 */
#include "stats/progress_file.h"

#include "platform/error.h"

#include <gtest/gtest.h>

namespace {

// The position in this list is the topic's index in the counters.
const std::vector<std::string> kCodes = {"---", "A01", "A02", "B01"};

TTopicCounters Counted(std::initializer_list<std::pair<std::size_t, bool>> verdicts) {
    TTopicCounters counters;
    // The counters need their size before the first Count, which addresses a topic by index.
    counters.Resize(kCodes.size());
    for (const auto& [topic, right] : verdicts) counters.Count(topic, right);
    return counters;
}

void ExpectCounts(const TTopicCounters& counters, std::size_t topic, int right, int wrong) {
    EXPECT_EQ(counters[topic].Right, right) << topic;
    EXPECT_EQ(counters[topic].Wrong, wrong) << topic;
}

} // namespace

TEST(ProgressFile, CountersComeBackAsTheyWere) {
    const TTopicCounters counters = Counted({{1, true}, {1, false}, {3, true}, {3, true}});
    const std::string text = EncodeProgress(counters, kCodes);
    // After the header each line holds index, code, right and wrong counts, parted by tabs. Topics
    // without answers, here 0 and 2, get no line.
    EXPECT_EQ(text, "Orbelin progress 1\n1\tA01\t1\t1\n3\tB01\t2\t0\n");
    TTopicCounters read;
    DecodeProgress(text, kCodes, read);
    ASSERT_EQ(read.Size(), kCodes.size());
    for (std::size_t topic = 0; topic < kCodes.size(); ++topic)
        ExpectCounts(read, topic, counters[topic].Right, counters[topic].Wrong);
}

// A catalogue with a topic more before B01 still gives B01 its counts; a
// topic that is gone is dropped.
TEST(ProgressFile, TopicsAreFoundByTheirCodes) {
    TTopicCounters read;
    // B01 was saved under index 3 but stands at 4 in this catalogue, so its counts must land there
    // and leave A03 at 3 empty.
    DecodeProgress("Orbelin progress 1\n1\tA01\t1\t1\n3\tB01\t2\t0\n2\tX99\t5\t5\n", {"---", "A01", "A02", "A03", "B01"},
                   read);
    ExpectCounts(read, 1, 1, 1);
    ExpectCounts(read, 4, 2, 0);
    ExpectCounts(read, 3, 0, 0);
}

TEST(ProgressFile, DamagedTextsAreRefusedAndLeaveNoCounts) {
    // The last text has the right shape, but its count does not fit into 32 bits.
    const char* const damaged[] = {
        "",                                     // empty
        "1\tA01\t1\t1\n",                       // no header
        "Orbelin progress 1\n1\tA01\t1\n",      // a field short
        "Orbelin progress 1\n1\tA01\tx\t1\n",   // not a number
        "Orbelin progress 1\n1\tA01\t-3\t1\n",  // negative
        "Orbelin progress 1\nz\tA01\t1\t1\n",   // no index
        "Orbelin progress 1\n1\tA01\t1\t99999999999\n",
    };
    for (const char* text : damaged) {
        // Starts with a count already in place, to show that a refused text clears the counters
        // and does not leave the old values standing.
        TTopicCounters read = Counted({{1, true}});
        try {
            DecodeProgress(text, kCodes, read);
            // ADD_FAILURE notes the failure without leaving the test, so the remaining texts are
            // still tried.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const TError& error) {
            EXPECT_EQ(error.Message(), DamagedProgressMessage());
        }
        ASSERT_EQ(read.Size(), kCodes.size());
        ExpectCounts(read, 1, 0, 0);
    }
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
    // A day sums its topics: the 2 right answers come from B01 and the wrong one from A01.
    EXPECT_EQ(days[1].Right, 2);
    EXPECT_EQ(days[1].Wrong, 1);
    EXPECT_EQ(history.At("2026-12-22", "B01").Right, 2);

    const TProgressHistory read = TProgressHistory::Decode(history.Encode());
    EXPECT_EQ(read.Encode(), history.Encode());
    EXPECT_EQ(read.At("2026-12-22", "A01").Wrong, 1);
}

TEST(ProgressHistory, DamagedTextsAreRefused) {
    // In turn: nothing at all, the header of the other format, a date with the day first, and a
    // line one field short.
    for (const char* text : {"", "Orbelin progress 1\n", "Orbelin history 1\n22.12.2026\tA01\t1\t0\n",
                             "Orbelin history 1\n2026-12-22\tA01\t1\n"}) {
        EXPECT_THROW(TProgressHistory::Decode(text), TError) << text;
    }
}
