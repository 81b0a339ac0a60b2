/*
 * Tests the rostered colliders against a ray and inserts each hit in order of distance into the
 * caller's buffer, so a full buffer loses its farthest hit.
 */
#include "host/physics/Physics.h"

#include "host/scene/Roster.h"

namespace grellan::Physics {

int RayCast(Ray ray, std::span<RayHit> hits, float maxDistance, LayerMask layers, TriggerMode triggers)
{
    // Intersect needs a unit direction, which also makes distances comparable with maxDistance.
    ray.direction = Normalized(ray.direction);
    auto end = hits.begin();
    Roster<Collider>::ForEach([&](Collider& collider) {
        if (!layers.Contains(collider.Object().GetLayer()) || (collider.IsTrigger && triggers == TriggerMode::Ignore))
            return;
        const auto contact = collider.WorldShape().Intersect(ray);
        if (!contact || contact->distance > maxDistance)
            return;

        const auto place = std::ranges::upper_bound(hits.begin(), end, contact->distance, {}, &RayHit::distance);
        // The buffer is empty, or full of hits at least as near.
        if (place == hits.end())
            return;
        if (end != hits.end())
            ++end;
        // With 2, 5, 9 in a full buffer of three, a hit at 4 moves 5 to the last slot and drops 9.
        std::move_backward(place, end - 1, end);
        *place = {ray.At(contact->distance), contact->normal, contact->distance, &collider,
                  collider.GetComponentInParent<RigidBody>()};
    });
    return static_cast<int>(end - hits.begin());
}

std::optional<RayHit> RayCast(const Ray& ray, float maxDistance, LayerMask layers, TriggerMode triggers)
{
    RayHit hit;
    return RayCast(ray, {&hit, 1}, maxDistance, layers, triggers) > 0 ? std::optional(hit) : std::nullopt;
}

} // namespace grellan::Physics
