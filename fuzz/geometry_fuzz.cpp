// The window geometry of the settings file, any four numbers, on any
// available screen: the window kept lies on that screen, at least 1 × 1.
#include "platform/screen_rect.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int numbers[8] = {};
    std::memcpy(numbers, data, size < sizeof numbers ? size : sizeof numbers);
    const platform::TScreenRect stored{numbers[0], numbers[1], numbers[2], numbers[3]};
    // A screen as a system reports one: a size of 1 or more that the
    // coordinates hold.
    const int width = static_cast<int>(static_cast<unsigned>(numbers[6]) % 100000u) + 1;
    const int height = static_cast<int>(static_cast<unsigned>(numbers[7]) % 100000u) + 1;
    const std::int64_t left = numbers[4] > INT32_MAX - width ? INT32_MAX - width : numbers[4];
    const std::int64_t top = numbers[5] > INT32_MAX - height ? INT32_MAX - height : numbers[5];
    const platform::TScreenRect screen{static_cast<int>(left), static_cast<int>(top), width, height};
    const platform::TScreenRect kept = platform::KeptOnScreen(stored, screen);
    if (kept.Width < 1 || kept.Height < 1 || kept.Width > width || kept.Height > height) std::abort();
    if (kept.X < screen.X || kept.Y < screen.Y) std::abort();
    if (static_cast<std::int64_t>(kept.X) + kept.Width > left + width ||
        static_cast<std::int64_t>(kept.Y) + kept.Height > top + height)
        std::abort();
    return 0;
}
