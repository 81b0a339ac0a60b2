#pragma once

#include "framework/random/MinMax.h"
#include "framework/scene/VostrelUIBehaviour.h"

namespace grellan {

class CameraControls;

// A widget of the world canvas that floats over something in the town and grows as the camera draws back.
// It is refreshed when it starts, when the camera moves and while a building is dragged, also when it is hidden.
class UIWorldInfoBubble : public VostrelUIBehaviour {
    CLASS(UIWorldInfoBubble, VostrelUIBehaviour);

public:
    // From the object that it follows
    Vec3 PositionOffset{0};
    // From the nearest zoom to the farthest
    MinMaxFloat Scale{1, 1};
    FIELDS(PositionOffset, Scale);

    // Decides whether it shows, what, and where.
    virtual void Refresh() = 0;
    void RefreshPositionTo(Vec3 worldPosition);

protected:
    void RegisterEvents() override;
    void OnStarted() override { Refresh(); }

private:
    Ref<CameraControls> _cameraControls;
};

} // namespace grellan
