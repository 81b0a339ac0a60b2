#pragma once

#include "host/scene/Component.h"

namespace grellan {

// Lets whatever hangs from its object swing as it is carried about.
class Pendulum : public Component {
    CLASS(Pendulum, Component);

public:
    // Trails after it on a spring, so it must not be carried along.
    Ref<SceneObject> Weight;
    float Stiffness = 90;
    float Damping = 7;
    // Degrees of tilt for each unit that the weight lags, and at most.
    float Tilt = 30;
    float MaxTilt = 35;
    FIELDS(Weight, Stiffness, Damping, Tilt, MaxTilt);

private:
    void OnActivated() override { _velocity = Vec3(0); }
    void LateTick() override;

    Vec3 _velocity{0};
};

} // namespace grellan
