/*
 * Cancels the object's own rotation in its placement and puts the world camera's there instead, or
 * leaves the placement alone without such a camera.
 */
#include "host/widgets/FaceCamera.h"

#include "host/widgets/Canvas.h"
#include "host/widgets/paint/Placement.h"

namespace grellan {

void FaceCamera::Affect(Placement& placement) const
{
    const auto canvas = GetComponentInParent<Canvas>();
    if (const auto camera = canvas ? canvas->WorldCamera() : nullptr)
        placement.ToScreen *= glm::mat4_cast(glm::conjugate(Object().Rotation()) * camera->Object().Rotation());
}

} // namespace grellan
