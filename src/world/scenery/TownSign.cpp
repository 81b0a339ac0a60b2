/*
 * Selecting the sign announces its Id and then calls the camera to it; its info plate takes
 * NotificationPosition if set, or a point just off the sign.
 */
#include "world/scenery/TownSign.h"

#include "framework/GameEvents.h"

namespace grellan {

namespace {

constexpr Vec3 InfoPlateOffset{0.3f, 1, 0.3f};

} // namespace

void TownSign::Select()
{
    GameEvents::CityPartSelected(Id);
    GameEvents::CameraMove(Object().Position());
}

Vec3 TownSign::GetInfoPlatePosition() const
{
    return NotificationPosition ? NotificationPosition->Position() : Object().Position() + InfoPlateOffset;
}

} // namespace grellan
