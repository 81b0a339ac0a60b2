#pragma once

#include "host/scene/Component.h"

namespace grellan {

// The parcel that arcs from the truck to a doorstep, and lies there for a while.
class GiftBehaviour : public Component {
    CLASS(GiftBehaviour, Component);

public:
    Vec3 From{0}, To{0};
    std::string CharId;

    void SetPositions(Vec3 from, Vec3 to, std::string charId);

private:
    void Tick() override;

    float _secondsInFlight = 0;
    bool _landed = false;
};

} // namespace grellan
