/*
 * Checks the one text that carries progress, history and exams together, and the merging of such
 * parts into what is already held. Encoding is tested by a round trip. The merges run over the
 * same input again, so one that summed where it should compare would show.
 */
#include "stats/progress_bundle.h"

#include "platform/error.h"

#include <gtest/gtest.h>

TEST(ProgressBundle, PartsReadBackAndAForeignTextIsRefused) {
    const TProgressBundle bundle{"Orbelin progress 1\n0\tA01\t2\t1\n", "Orbelin history 1\n", "Orbelin exams 1\n"};
    const TProgressBundle back = DecodeBundle(EncodeBundle(bundle));
    EXPECT_EQ(back.Progress, bundle.Progress);
    EXPECT_EQ(back.History, bundle.History);
    EXPECT_EQ(back.Exams, bundle.Exams);
    // The last text has the bundle header but puts history before progress, and is refused as
    // well.
    for (const char* text : {"", "Orbelin progress 1\n", "Orbelin progress bundle 1\n[history]\n[progress]\n[exams]\n"})
        EXPECT_THROW(DecodeBundle(text), TError) << text;
}

// Loading what is already there, or loading twice, counts nothing twice;
// what is new is taken.
TEST(ProgressBundle, MergingCountsNothingTwice) {
    TTopicCounters mine, theirs;
    mine.Resize(2);
    theirs.Resize(2);
    mine.Add(0, {3, 1});
    theirs.Add(0, {2, 4});
    theirs.Add(1, {1, 0});
    for (int twice = 0; twice < 2; ++twice) MergeCounters(mine, theirs);
    // The larger count stays: 3 against 2 and 4 against 1, where summing would give 5 and 5 after
    // one pass.
    EXPECT_EQ(mine[0].Right, 3);
    EXPECT_EQ(mine[0].Wrong, 4);
    EXPECT_EQ(mine[1].Right, 1);

    TProgressHistory here, there;
    here.Count("2027-01-02", "A01", true);
    there.Count("2027-01-02", "A01", true);
    there.Count("2027-01-02", "A01", false);
    there.Count("2027-01-01", "B01", true);
    for (int twice = 0; twice < 2; ++twice) MergeHistory(here, there, {"A01", "B01"});
    EXPECT_EQ(here.At("2027-01-02", "A01").Right, 1);
    EXPECT_EQ(here.At("2027-01-02", "A01").Wrong, 1);
    EXPECT_EQ(here.At("2027-01-01", "B01").Right, 1);

    // b repeats a[0] and adds an earlier exam, which must come out first.
    const std::vector<TExamHistoryEntry> a = {{"2027-01-02T10:00", 5, 10, 3}}, b = {{"2027-01-01T09:00", 7, 10, 4}, a[0]};
    EXPECT_EQ(MergeExams(MergeExams(a, b), b), (std::vector<TExamHistoryEntry>{b[0], a[0]}));
}
