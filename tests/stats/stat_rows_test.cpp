/*
 * Checks how RowsFromCounters turns per-topic counts into display rows: which topics appear, in
 * what order, and how many at most.
 */
#include "stats/stat_rows.h"

#include "platform/text.h"

#include <gtest/gtest.h>

using platform::Cp;

TEST(StatRows, ListsOnlyTopicsWithCountsInTopicOrder) {
    TTopicCounters counters;
    counters.Resize(4);
    // Counted in reverse topic order, so rows in order of counting would fail the test.
    counters.Count(3, true);
    counters.Count(1, false);
    counters.Count(1, true);
    counters.Count(7, true); // outside the table: not counted
    const std::vector<std::string> labels = {Cp("A01 Первая"), Cp("A02 Вторая"), Cp("A03 Третья"), Cp("B01 Четвёртая")};
    const auto rows = RowsFromCounters(counters, labels);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (TStatRow{"A02", Cp("Вторая"), 1, 1}));
    EXPECT_EQ(rows[1], (TStatRow{"B01", Cp("Четвёртая"), 1, 0}));
}

TEST(StatRows, StopsAtAHundredRows) {
    TTopicCounters counters;
    counters.Resize(150);
    for (std::size_t t = 0; t < 150; ++t) counters.Count(t, false);
    // All 150 topics have a count, so only the limit shortens the list. The empty label list also
    // shows that topics without a label still give rows.
    EXPECT_EQ(RowsFromCounters(counters, {}).size(), kMaxStatRows);
}

TEST(StatRows, ZeroClearsEveryCounter) {
    TTopicCounters counters;
    counters.Resize(2);
    counters.Count(0, true);
    counters.Zero();
    // A topic with any count left would give a row.
    EXPECT_TRUE(RowsFromCounters(counters, {}).empty());
}
