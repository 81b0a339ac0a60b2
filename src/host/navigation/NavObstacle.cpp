/*
 * Joins a roster while live, and works out the upright world rectangle that a turned obstacle
 * covers.
 */
#include "host/navigation/NavObstacle.h"

#include "host/scene/Roster.h"

namespace grellan {

Rect NavObstacle::WorldRect() const
{
    const Quat rotation = Object().Rotation();
    const Vec3 center = Object().Position() + rotation * Vec3(Center.x, 0, Center.y);
    // Half the extent of the turned rectangle: a Size of (2, 4) turned a quarter about y reaches 2
    // along x and 1 along z.
    const Vec3 reach = (glm::abs(rotation * Axis::Right) * Size.x + glm::abs(rotation * Axis::Forward) * Size.y) * 0.5f;
    return {{center.x - reach.x, center.z - reach.z}, {center.x + reach.x, center.z + reach.z}};
}

void NavObstacle::OnActivated()
{
    Roster<NavObstacle>::Join(*this);
}

void NavObstacle::OnDeactivated()
{
    Roster<NavObstacle>::Leave(*this);
}

} // namespace grellan
