/*
 * Takes its soft border from a box collider, which it then removes, and limits the pivot's x and z
 * but not its height.
 */
#include "world/camera/CameraBorders.h"

#include "host/core/Clock.h"
#include "host/physics/Collider.h"

namespace grellan {

namespace {

constexpr float DragBeyondBorder = 0.05f;

} // namespace

void CameraBorders::OnCreated()
{
    const auto box = GetComponent<BoxCollider>();
    _limit = box->WorldBounds();
    box->Destroy();
}

Vec3 CameraBorders::PostProcessDragOffset(Vec3 position, Vec3 dragOffset) const
{
    const Vec3 wanted = position + dragOffset;
    // Past the soft border only a twentieth of the pan counts: a drag of 2 moves the pivot by 0.1.
    return Confined(wanted, 0) == wanted ? wanted : Confined(position + dragOffset * DragBeyondBorder, HardLimit);
}

Vec3 CameraBorders::PostProcessPosition(Vec3 position) const
{
    // The sign is 0 on an axis within the soft border, so only an axis outside is pulled.
    const Vec3 pull = glm::sign(Confined(position, 0) - position);
    return Confined(position + pull * ElasticSpeed * Clock::DeltaTime(), HardLimit);
}

Vec3 CameraBorders::Confined(Vec3 position, float margin) const
{
    const Vec3 inside = glm::clamp(position, _limit.min - margin, _limit.max + margin);
    return {inside.x, position.y, inside.z};
}

} // namespace grellan
