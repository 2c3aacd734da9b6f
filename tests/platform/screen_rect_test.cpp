#include "platform/screen_rect.h"

#include <gtest/gtest.h>

#include <climits>

using platform::KeptOnScreen;
using platform::TScreenRect;

// What a settings file holds, hand-edited or left by another screen, always
// gives a window on the available screen.
TEST(ScreenRect, StoredGeometryIsKeptOnScreen) {
    const TScreenRect screen{0, 30, 1280, 994};
    const struct {
        TScreenRect stored, kept;
    } cases[] = {
        {{100, 100, 800, 600}, {100, 100, 800, 600}},
        {{-500, -500, 800, 600}, {0, 30, 800, 600}},
        {{2000, 2000, 800, 600}, {480, 424, 800, 600}},
        {{0, 0, 5000, 5000}, {0, 30, 1280, 994}},
        {{0, 0, 0, -5}, {0, 30, 1, 1}},
        {{INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {0, 30, 1280, 994}},
        {{INT_MIN, INT_MIN, INT_MIN, INT_MIN}, {0, 30, 1, 1}},
        {{100, INT_MAX, 800, INT_MIN}, {100, 1023, 800, 1}},
    };
    for (const auto& c : cases) {
        const TScreenRect kept = KeptOnScreen(c.stored, screen);
        EXPECT_EQ(kept, c.kept) << c.stored.X << ' ' << c.stored.Y << ' ' << c.stored.Width << ' ' << c.stored.Height;
    }
    // A screen at the far edge of the coordinates.
    const TScreenRect far{INT_MAX - 1000, INT_MAX - 1000, 1000, 1000};
    EXPECT_EQ(KeptOnScreen({INT_MIN, INT_MAX, INT_MAX, 10}, far), (TScreenRect{INT_MAX - 1000, INT_MAX - 10, 1000, 10}));
}
