#pragma once

#include "host/core/Math.h"

namespace grellan {

// The surface that the game is drawn on, in pixels.
class Screen {
public:
    static Int2 Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }

    // For the platform and the driver
    static void Resize(Int2 size);
};

} // namespace grellan
