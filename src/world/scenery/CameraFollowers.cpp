/*
 * Two of these components follow the main camera in every frame, and two hand it to a canvas once,
 * on creation, so those do not notice a later change of main camera.
 */
#include "world/scenery/CameraFollowers.h"

#include "host/widgets/Canvas.h"

namespace grellan {

void AutoLookAtCamera::Tick()
{
    if (const auto camera = Camera::Main())
        Object().LookAt(camera->Object().Position());
}

void MoveTowardsCamera::OnStarted()
{
    _cameraTransform = &Camera::Main()->Object();
}

void MoveTowardsCamera::Tick()
{
    // Measured from the parent each time, so the offset does not add up over frames. In the first
    // Tick the stored camera position is still the origin.
    Object().SetPosition(MoveTowards(Object().Parent()->Position(), _lastCameraPosition, Offset));
    _lastCameraPosition = _cameraTransform->Position();
}

void AssignCameraToCanvas::OnCreated()
{
    Canvas->SetWorldCamera(Camera::Main());
    Canvas->SetPlaneDistance(PlaneDistance);
}

void AssignMainCameraToCanvas::OnCreated()
{
    GetComponent<Canvas>()->SetWorldCamera(Camera::Main());
}

} // namespace grellan
