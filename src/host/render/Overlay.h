#pragma once

#include "host/core/Math.h"

namespace grellan {

class Camera;
class DrawList;

// A live frame comes on time, and may lack pictures that are still being made. A complete one waits for them all.
enum class FramePace { Live, Complete };

// Paints draw lists over the 3D picture, later ones on top. A list is copied at once and may be reused. Batches merge
// across lists, so a hundred bubbles from one atlas cost one draw call.
class OverlayPainter {
public:
    virtual FramePace Pace() const = 0;
    // The matrix leads to screen pixels, counted from the bottom left.
    virtual void PaintOnScreen(const DrawList& list, const Mat4& canvasToScreen) = 0;
    virtual void PaintInWorld(const DrawList& list, const Mat4& canvasToWorld, const Camera& camera) = 0;

protected:
    ~OverlayPainter() = default;
};

} // namespace grellan
