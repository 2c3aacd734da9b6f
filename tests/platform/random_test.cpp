/*
 * Checks that after a seed is fixed, a reseed from the clock starts the same sequence again, and
 * that the numbers are not negative.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Random, FixedSeedRepeatsAcrossClockReseeds) {
    platform::FixRandomSeed(42);
    std::vector<int> first;
    for (int i = 0; i < 5; ++i) first.push_back(platform::Random());
    platform::SeedRandomFromClock();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(platform::Random(), first[i]);
        EXPECT_GE(first[i], 0);
    }
}
