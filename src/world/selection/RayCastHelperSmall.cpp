/*
 * Casts rays into one buffer that all callers share, and finds ground points by plane arithmetic
 * without a cast. The overloads here all lead to the one that takes a LayerMask, which refills the
 * buffer; HitList then shows the filled part until the next cast. The pointer casts first turn the
 * screen position into a ray.
 */
#include "world/selection/RayCastHelperSmall.h"

#include "host/render/Camera.h"

namespace grellan {

namespace {

struct HitBuffer {
    std::array<RayHit, RayCastHelperSmall::BufferSize> Hits;
    // Views the front of Hits, so the next cast changes what an older copy of this span shows.
    std::span<RayHit> HitList;
};

} // namespace

std::span<const RayHit> RayCastHelperSmall::HitList()
{
    return PerRun<HitBuffer>().HitList;
}

void RayCastHelperSmall::RayCast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, TriggerMode triggers)
{
    auto& buffer = PerRun<HitBuffer>();
    const int count = Physics::RayCast({origin, direction}, buffer.Hits, maxDistance, mask, triggers);
    buffer.HitList = std::span(buffer.Hits).first(count);
}

void RayCastHelperSmall::RayCast(Vec3 origin, Vec3 direction, float maxDistance, LayerNames layers,
                                 TriggerMode triggers)
{
    RayCast(origin, direction, maxDistance, LayerMask::Of(layers), triggers);
}

Ref<SceneObject> RayCastHelperSmall::RayCast(const Camera& camera, TriggerMode triggers, LayerNames layers)
{
    const Ray ray = camera.ScreenPointToRay(Input::PointerPosition());
    RayCast(ray.origin, ray.direction, Reach, layers, triggers);
    return HitList().empty() ? nullptr : &OwnerOf(HitList().front());
}

Ref<SceneObject> RayCastHelperSmall::RayCast(const Camera& camera, TriggerMode triggers, std::string_view layer)
{
    return RayCast(camera, triggers, LayerNames{layer});
}

bool RayCastHelperSmall::RayCastGround(Vec3 origin, Vec3 direction, float rayLength, LayerMask groundMask, RayHit& hit)
{
    RayCast(origin, direction, rayLength, groundMask, TriggerMode::Hit);
    // Taking the list out leaves it empty, so a later GetMouseWorldPosition falls back to the
    // ground under the pointer instead of using this probe's hit.
    const bool found = !std::exchange(PerRun<HitBuffer>().HitList, {}).empty();
    hit = {};
    if (found)
        hit.point = {origin.x, GroundZ, origin.z};
    return found;
}

Vec3 RayCastHelperSmall::GetGroundPoint(const Camera& camera, Vec2 screenPosition)
{
    const Ray ray = camera.ScreenPointToRay(screenPosition);
    // Solves origin.y + t * direction.y = GroundZ: from height 10 with direction.y at -0.5, t is
    // 20. A level ray has no such t, so 0 stands in for it.
    return ray.At(ray.direction.y == 0 ? 0 : (GroundZ - ray.origin.y) / ray.direction.y);
}

Vec3 RayCastHelperSmall::GetMouseWorldPosition(const Camera& camera)
{
    return HitList().empty() ? GetMouseGroundPoint(camera) : HitList().front().point;
}

SceneObject& RayCastHelperSmall::OwnerOf(const RayHit& hit)
{
    return hit.body ? hit.body->Object() : hit.collider->Object();
}

} // namespace grellan
