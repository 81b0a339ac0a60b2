#pragma once

#include "host/scene/Component.h"

namespace grellan {

// Spins its object, in degrees a second.
class AutoRotate : public Component {
    CLASS(AutoRotate, Component);

public:
    Vec3 LocalRotation{0};
    Vec3 WorldRotation{0};
    FIELDS(LocalRotation, WorldRotation);

private:
    void Tick() override;
};

} // namespace grellan
