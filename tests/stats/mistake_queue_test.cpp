#include "stats/mistake_queue.h"

#include <gtest/gtest.h>

// Wrong: back after three tasks; right once: after six more; right twice in
// a row: gone; wrong again starts over. Other topics only.
TEST(MistakeQueue, ComesBackSpacedUntilRightTwiceInARow) {
    TMistakeQueue queue;
    queue.Count("A01", "a.gra", true, 1); // right and not kept: nothing
    EXPECT_TRUE(queue.Empty());
    queue.Count("A01", "a.gra", false, 1);
    EXPECT_EQ(queue.Due(3, "A02"), nullptr);
    ASSERT_NE(queue.Due(4, "A02"), nullptr);
    EXPECT_EQ(queue.Due(4, "A01"), nullptr); // the topic on show needs no return
    queue.Count("A01", "a.gra", true, 4);
    EXPECT_EQ(queue.Due(9, "A02"), nullptr);
    EXPECT_NE(queue.Due(10, "A02"), nullptr);
    queue.Count("A01", "a.gra", false, 10); // wrong again: from the start
    EXPECT_EQ(queue.Entries().front().Streak, 0);
    EXPECT_EQ(queue.Entries().front().Due, 13);
    queue.Count("A01", "b.gra", false, 11);
    queue.Count("B02", "c.gra", false, 11);
    EXPECT_EQ(queue.Entries().size(), 3u);
    EXPECT_EQ(queue.TopicCount(), 2u);
    for (int task : {12, 13}) queue.Count("A01", "a.gra", true, task);
    EXPECT_EQ(queue.First()->Grammar, "b.gra");
    queue.Postpone("A01", "b.gra", 20); // given: to the back, due later
    EXPECT_EQ(queue.First()->Grammar, "c.gra");
    EXPECT_EQ(queue.Entries().back().Due, 20);
    queue.Forget("B02", "c.gra");
    EXPECT_EQ(queue.Entries().size(), 1u);
}

TEST(MistakeQueue, ReadsBackAndKeepsTheLinesThatRead) {
    TMistakeQueue queue;
    queue.Count("A01", "Gra\\A01\\a.gra", false, 1);
    queue.Count("A01", "Gra\\A01\\a.gra", true, 4);
    queue.Count("B02", "Gra\\B02\\c.gra", false, 5);
    int dropped = -1;
    TMistakeQueue back = TMistakeQueue::Decode(queue.Encode(), dropped);
    EXPECT_EQ(dropped, 0);
    ASSERT_EQ(back.Entries().size(), 2u);
    EXPECT_EQ(back.Entries()[0], (TMistakeQueue::TEntry{"A01", "Gra\\A01\\a.gra", 1, 0})); // due at once
    std::string text = queue.Encode() + "A1\tx.gra\t0\nB03\tx.gra\t7\nB03\tx.gra\n";
    EXPECT_EQ(TMistakeQueue::Decode(text, dropped).Entries().size(), 2u);
    EXPECT_EQ(dropped, 3);
    EXPECT_TRUE(TMistakeQueue::Decode("garbage\nA01\ta.gra\t0\n", dropped).Empty());
    EXPECT_EQ(dropped, 2);
}
