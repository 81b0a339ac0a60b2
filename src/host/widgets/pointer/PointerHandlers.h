#pragma once

#include "host/core/Math.h"

// A component derives from these to hear of the primary pointer. An event goes to the topmost object under the pointer
// or, when that has no handler of the kind, to its nearest ancestor that has.
namespace grellan {

// In pixels.
struct PointerEvent {
    Vec2 Position{0};
    Vec2 PressPosition{0};
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    // At the release, wherever that is, or as soon as another object takes the press for a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
};

struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    // Pressed and released on it, with no drag in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

struct IWheelHandler {
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(float notches) = 0;
};

} // namespace grellan
