#pragma once

#include "host/scene/Component.h"

namespace grellan {

// Keeps the camera's pivot over the town: its box collider is a soft border that pulls the pivot back, and a little
// further out is a hard one.
class CameraBorders : public Component {
    CLASS(CameraBorders, Component);

public:
    float HardLimit = 0;
    float ElasticSpeed = 0;
    FIELDS(HardLimit, ElasticSpeed);

    // Where a pan takes the pivot
    Vec3 PostProcessDragOffset(Vec3 position, Vec3 dragOffset) const;
    // Where the pivot is after a frame of being left alone
    Vec3 PostProcessPosition(Vec3 position) const;

private:
    void OnCreated() override;

    Vec3 Confined(Vec3 position, float margin) const;

    Bounds _limit;
};

} // namespace grellan
