#pragma once

#include "host/input/Input.h"
#include "host/physics/Physics.h"

namespace grellan {

class Camera;

// Ray casts into the town and points on its ground. All casts share one buffer, so read HitList right after your own.
class RayCastHelperSmall {
public:
    using LayerNames = std::initializer_list<std::string_view>;

    static constexpr int BufferSize = 8;
    static constexpr float GroundZ = 0;
    static constexpr float Reach = 500;

    // The hits of the latest cast, nearest first.
    static std::span<const RayHit> HitList();

    // Casts
    static void RayCast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, TriggerMode triggers);
    static void RayCast(Vec3 origin, Vec3 direction, float maxDistance, LayerNames layers, TriggerMode triggers);
    // The nearest object under the pointer.
    static Ref<SceneObject> RayCast(const Camera& camera, TriggerMode triggers, LayerNames layers);
    static Ref<SceneObject> RayCast(const Camera& camera, TriggerMode triggers, std::string_view layer);
    // Only the point of the hit is set: the ground below the origin.
    static bool RayCastGround(Vec3 origin, Vec3 direction, float rayLength, LayerMask groundMask, RayHit& hit);

    // The T that the nearest hit belongs to.
    template <class T>
    static Ref<T> RayCast(Vec3 origin, Vec3 direction, LayerMask mask, TriggerMode triggers)
    {
        RayCast(origin, direction, Reach, mask, triggers);
        if (HitList().empty())
            return {};
        const RayHit& nearest = HitList().front();
        const Ref<T> ofBody = OwnerOf(nearest).template GetComponentInParent<T>();
        return ofBody ? ofBody : nearest.collider->template GetComponentInParent<T>();
    }

    // Points
    static Vec3 GetGroundPoint(const Camera& camera, Vec2 screenPosition);
    static Vec3 GetMouseGroundPoint(const Camera& camera) { return GetGroundPoint(camera, Input::PointerPosition()); }
    static Vec3 GetTouchGroundPoint(const Camera& camera, Touch touch)
    {
        return GetGroundPoint(camera, touch.position);
    }
    // The nearest hit of the latest cast, or else the ground under the pointer.
    static Vec3 GetMouseWorldPosition(const Camera& camera);

private:
    static SceneObject& OwnerOf(const RayHit& hit);
};

} // namespace grellan
