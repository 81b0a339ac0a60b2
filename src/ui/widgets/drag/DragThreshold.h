#pragma once

#include "host/core/Math.h"

namespace grellan {

// Tells a tap from a drag: a press becomes a drag once it has travelled or lasted.
class DragThreshold {
public:
    enum class Verdict { Undecided, Travelled, Held, Tapped };

    // At the press
    void Begin();
    void Cancel() { _isDragStarting = false; }
    bool IsDeciding() const { return _isDragStarting; }
    // Once a frame while it is deciding; any verdict ends that.
    Verdict Decide();

private:
    static constexpr float DragStartDistance = 15; // pixels
    static constexpr float DragStartHoldDuration = 0.2f;

    Verdict Judge() const;

    bool _isDragStarting = false;
    Vec2 _mouseDownPosition{0};
    float _dragStartHoldDurationLeft = 0;
};

} // namespace grellan
