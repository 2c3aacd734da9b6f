#include "platform/screen_rect.h"

#include <algorithm>
#include <cstdint>

namespace platform {

// In 64 bits: an edge of the stored numbers may lie past what int holds.
TScreenRect KeptOnScreen(const TScreenRect& stored, const TScreenRect& available) {
    using std::int64_t;
    const int64_t room_w = std::max(1, available.Width), room_h = std::max(1, available.Height);
    const int64_t w = std::clamp<int64_t>(stored.Width, 1, room_w);
    const int64_t h = std::clamp<int64_t>(stored.Height, 1, room_h);
    const int64_t x = std::clamp<int64_t>(stored.X, available.X, std::max<int64_t>(available.X, available.X + room_w - w));
    const int64_t y = std::clamp<int64_t>(stored.Y, available.Y, std::max<int64_t>(available.Y, available.Y + room_h - h));
    return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
}

} // namespace platform
