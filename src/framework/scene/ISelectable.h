#pragma once

namespace grellan {

// Anything in the town that answers a tap or a long press. It needs a collider on its object or below it.
class ISelectable {
public:
    virtual void Select() = 0;
    // True takes the drag that follows a long press; false leaves it to the camera.
    virtual bool SelectStartDrag() = 0;

protected:
    ~ISelectable() = default;
};

} // namespace grellan
