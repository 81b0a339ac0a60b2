#pragma once

#include "framework/prices/EventResourceClaimed.h"
#include "framework/random/MinMax.h"
#include "framework/scene/VostrelUIBehaviour.h"
#include "game/definitions/rows/ResourceDefinition.h"
#include "host/tween/Ease.h"
#include "ui/hud/flying/FlyingResource.h"

namespace grellan {

// Applies every claimed gain and cost, piece by piece, as icons fly between where it arose and its counter.
// The icons are its children, so it must lie unscaled on the canvas's origin.
class FlyingResourcesManager : public VostrelUIBehaviour {
    CLASS(FlyingResourcesManager, VostrelUIBehaviour);

public:
    // Of one price; one more carries the remainder.
    static constexpr int MaxFlyingInstances = 10;

    Ref<FlyingResource> FlyingResourceTemplate;
    MinMaxFloat FlyingDuration;
    // Between one icon and the next
    MinMaxFloat FlyingDelay;
    std::vector<Ease> FlyingEase;
    FIELDS(FlyingResourceTemplate, FlyingDuration, FlyingDelay, FlyingEase);

private:
    using Claim = std::shared_ptr<EventResourceClaimed>;
    enum class Direction { Gain, Cost };

    // What the icons of one price have in common
    struct Flight {
        Claim claim;
        const ResourceDefinition& resource;
        Direction direction;
        Vec3 from, to;

        bool FillsStorage() const { return direction == Direction::Gain && resource.Storage; }
    };

    void RegisterEvents() override;
    void OnLoadingCompleted() override;

    void ResourceClaimed(const Claim& claim) { Launch(claim, Direction::Gain); }
    void ResourceUsed(const Claim& claim) { Launch(claim, Direction::Cost); }
    void Launch(const Claim& claim, Direction direction);
    void Fly(const Flight& flight, int amount);
    FlyingResource& FlyIcon(const Flight& flight, int part, float wait);
    static void Apply(const Flight& flight, int part);
    void Hop(SceneObject& icon, float seconds) const;
    void LandAll();

    Vec3 GetPositionFromEvent(const EventResourceClaimed& claim) const;
    static Vec3 CounterPosition(const ResourceDefinition& resource);
};

} // namespace grellan
