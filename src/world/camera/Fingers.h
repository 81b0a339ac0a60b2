#pragma once

#include "host/core/Math.h"

namespace grellan {

// The two fingers of a pinch or a swipe.
struct Fingers {
    Vec2 First, Second;
    // One of them came down in this frame, so there is no movement to measure yet.
    bool JustLanded;

    // Nothing unless exactly two are on the screen.
    static std::optional<Fingers> Two();
    // Whether the pointer or any finger is on a widget.
    static bool AreOverUI();
};

} // namespace grellan
