/*
 * Ties bubbles to camera and building movement, and gives subclasses one routine that places and
 * scales them.
 */
#include "world/bubbles/UIWorldInfoBubble.h"

#include "framework/GameEvents.h"
#include "host/render/Camera.h"
#include "world/camera/CameraControls.h"

namespace grellan {

void UIWorldInfoBubble::RegisterEvents()
{
    Base::RegisterEvents();
    GameEvents::CameraMoved.Add(this, &Self::Refresh);
    GameEvents::BuildingMoving.Add(this, &Self::Refresh);
}

void UIWorldInfoBubble::RefreshPositionTo(Vec3 worldPosition)
{
    // Looked up on the first refresh and kept for later ones.
    if (!_cameraControls)
        _cameraControls = GetCamera()->GetComponentInParent<CameraControls>();
    Object().SetPosition(worldPosition);
    // The ratio is 0 with the camera at Min and 1 at Max.
    Object().SetLocalScale(Scale.GetValueFromRatio(_cameraControls->GetRelativeZoom()));
}

} // namespace grellan
