#pragma once

#include "world/traffic/TruckPathPoint.h"

namespace grellan {

class Animator;
class TruckManager;

// Drives one vehicle from waypoint to waypoint: to a character and on to the finish, or wherever the road leads.
class TruckBehaviour : public Component {
    CLASS(TruckBehaviour, Component);

public:
    // What it carries until the gift flies off, if anything.
    Ref<SceneObject> Load;
    FIELDS(Load);

    // The waypoint that it heads for; empty on a random route.
    std::string TargetPointId;
    std::string CharId;
    Ref<TruckManager> Manager;
    // The ends of the stretch that it is on
    Ref<TruckPathPoint> PointNow, PointNext;
    float DistanceTraveled = 0;
    float WaitTime = 0;
    bool Rotated = false;
    bool WaitOnPoints = true;

    void Setup(const Ref<TruckPathPoint>& start, const std::string& charId, const Ref<TruckManager>& manager);
    void GenericSetup(const Ref<TruckPathPoint>& start, const Ref<TruckManager>& manager) { Setup(start, "", manager); }

private:
    void OnCreated() override;
    void Tick() override;

    void Wait();
    void Turn();
    void Drive();
    void Arrive();
    void DropGift();
    void ChooseNextPoint();
    bool LeadsToTarget(const TruckPathPoint& point, std::vector<const TruckPathPoint*>& visitedPoints) const;

    Ref<Animator> _anim;
};

} // namespace grellan
