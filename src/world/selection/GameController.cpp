/*
 * Provides the pointer's ground point to whoever asks, looking up the main camera at each request,
 * so one must exist by then.
 */
#include "world/selection/GameController.h"

#include "framework/GameEvents.h"
#include "host/render/Camera.h"
#include "world/selection/RayCastHelperSmall.h"

namespace grellan {

void GameController::OnCreated()
{
    GameEvents::GetMouseGroundPosition.Provide(this,
                                               [] { return RayCastHelperSmall::GetMouseGroundPoint(*Camera::Main()); });
}

} // namespace grellan
