/*
 * Drives a limiter of three failures in 60 seconds with made-up times, so nothing here waits on a
 * real clock.
 */
#include <gtest/gtest.h>

#include "classroom/attempt_limiter.h"

TEST(AttemptLimiter, WaitsPastTheLimitUntilTheWindowEnds) {
    TAttemptLimiter limiter(3, 60);
    for (double t : {0.0, 1.0, 2.0}) {
        EXPECT_EQ(limiter.WaitFor("10.0.0.5", t), 0) << t;
        limiter.Failed("10.0.0.5", t);
    }
    // The window runs from the first failure at 0: 60 - 10 leaves 50.
    EXPECT_DOUBLE_EQ(limiter.WaitFor("10.0.0.5", 10), 50);
    EXPECT_EQ(limiter.WaitFor("10.0.0.6", 10), 0);  // another address
    EXPECT_EQ(limiter.WaitFor("10.0.0.5", 60), 0);
    limiter.Failed("10.0.0.5", 61);  // a new window
    EXPECT_EQ(limiter.WaitFor("10.0.0.5", 62), 0);

    limiter.Failed("10.0.0.7", 0);
    limiter.Failed("10.0.0.7", 0);
    // Without this reset the four failures would exceed three.
    limiter.Succeeded("10.0.0.7");
    limiter.Failed("10.0.0.7", 1);
    limiter.Failed("10.0.0.7", 1);
    EXPECT_EQ(limiter.WaitFor("10.0.0.7", 2), 0);
}
