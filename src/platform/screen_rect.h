#pragma once

namespace platform {

// A window's position and size in screen pixels, as the settings keep it.
struct TScreenRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    friend bool operator==(const TScreenRect&, const TScreenRect&) = default;
};

// A stored position and size kept to the available screen: a window larger
// than the screen shrinks to it, one beyond an edge moves back onto it. Any
// numbers a hand-edited settings file holds give a rectangle on the screen.
TScreenRect KeptOnScreen(const TScreenRect& stored, const TScreenRect& available);

} // namespace platform
