#pragma once

#include "host/physics/Collider.h"
#include "host/physics/RigidBody.h"

namespace grellan {

enum class TriggerMode { Hit, Ignore };

struct RayHit {
    Vec3 point{}, normal{};
    float distance = std::numeric_limits<float>::max();
    Ref<Collider> collider;
    // The nearest one on or above the collider's object, if any.
    Ref<RigidBody> body;
};

namespace Physics {

// Fills the front of the buffer with the nearest hits, nearest first, and returns their number.
int RayCast(Ray ray, std::span<RayHit> hits, float maxDistance, LayerMask layers = {},
            TriggerMode triggers = TriggerMode::Hit);
// The nearest hit alone.
std::optional<RayHit> RayCast(const Ray& ray, float maxDistance, LayerMask layers = {},
                              TriggerMode triggers = TriggerMode::Hit);

} // namespace Physics

} // namespace grellan
