#pragma once

#include "host/scene/Component.h"

namespace grellan {

// A waypoint of the roads. The one that bears a character's id as its name is where their deliveries stop.
class TruckPathPoint : public Component {
    CLASS(TruckPathPoint, Component);

public:
    std::vector<Ref<TruckPathPoint>> nextPathPoints;
    // In hundredths of a unit a second.
    float speedAtThisPoint = 200;
    // In degrees a second, on leaving.
    float angularSpeed = 300;
    float waitHereSeconds = 0;
    bool onlyUseAsDestination = false;
    Ref<TruckPathPoint> giftLandingPlace;
    FIELDS(nextPathPoints, speedAtThisPoint, angularSpeed, waitHereSeconds, onlyUseAsDestination, giftLandingPlace);

    const std::string& Name() const { return Object().Name(); }
    Vec3 Position() const { return Object().Position(); }
};

} // namespace grellan
