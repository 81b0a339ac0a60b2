#pragma once

#include "host/core/Math.h"

#include <optional>

namespace grellan {

// Where an object of a canvas lands on the screen, and what the widgets above it do to its look and its input.
struct Placement {
    Mat4 ToScreen{1};
    std::optional<Rect> Clip; // in pixels
    float CanvasScale = 0;    // pixels a unit on a screen canvas; 0 in the world
    float Alpha = 1;
    float Brightness = 1;
    bool Grey = false;
    bool BlocksRaycasts = true;
    bool ForPainting = false;

    Vec2 Project(Vec2 local) const;
    Vec2 Unproject(Vec2 screen) const;
    // The pixels that a rectangle covers.
    Rect Cover(const Rect& local) const;
    // Those of them that are on the screen and not clipped away.
    std::optional<Rect> InSight(const Rect& local) const;
    void ClipTo(const Rect& local);
    // False behind the camera or when scaled to nothing.
    bool IsShown() const;
    // Pixels a unit to rasterise at. It moves in steps, so that a bump or a zoom reuses the pictures it has.
    float Density() const;
};

} // namespace grellan
