/*
 * Derives world shapes from the object's transform, and bounds from those shapes. Activation puts
 * a collider in the roster, where ray casts and rigid bodies look for it.
 */
#include "host/physics/Collider.h"

#include "host/scene/Roster.h"

namespace grellan {

Bounds Collider::WorldBounds() const
{
    const ColliderShape shape = WorldShape();
    const Vec3 reach{shape.Reach(Axis::Right), shape.Reach(Axis::Up), shape.Reach(Axis::Forward)};
    return {shape.center - reach, shape.center + reach};
}

void Collider::OnActivated()
{
    Roster<Collider>::Join(*this);
}

void Collider::OnDeactivated()
{
    Roster<Collider>::Leave(*this);
}

ColliderShape BoxCollider::WorldShape() const
{
    // A mirrored object has negative scale, hence abs: size 2 at scale -3 gives half size 3.
    return {.center = Object().TransformPoint(Center),
            .axes = glm::mat3_cast(Object().Rotation()),
            .halfSize = glm::abs(Size * Object().Scale()) * 0.5f};
}

ColliderShape SphereCollider::WorldShape() const
{
    // The largest scale keeps the sphere round: radius 0.5 at (1, -4, 2) becomes 2.
    const Vec3 scale = glm::abs(Object().Scale());
    return {.center = Object().TransformPoint(Center), .radius = Radius * std::max({scale.x, scale.y, scale.z})};
}

} // namespace grellan
