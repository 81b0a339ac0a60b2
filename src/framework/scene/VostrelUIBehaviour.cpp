/*
 * Finds and keeps the widget's canvas, and converts positions to it, either straight through the
 * transforms or through the camera's view.
 */
#include "framework/scene/VostrelUIBehaviour.h"

#include "host/widgets/Canvas.h"

namespace grellan {

Canvas& VostrelUIBehaviour::GetCanvas() const
{
    // Looks again once the handle is null; while the canvas lives, it is kept even if the object
    // moves under another.
    if (!_canvas)
        _canvas = GetComponentInParent<Canvas>();
    if (!_canvas)
        throw Error("{} is not under a canvas", Object().Path());
    return *_canvas;
}

SceneObject& VostrelUIBehaviour::CanvasTransform() const
{
    return GetCanvas().Object();
}

Ref<Camera> VostrelUIBehaviour::GetCamera() const
{
    const auto own = GetCanvas().WorldCamera();
    return own ? own : Camera::Main();
}

Vec3 VostrelUIBehaviour::LocalPositionToCanvasPosition(Vec3 localPosition) const
{
    return WorldPositionToCanvasPosition(Object().TransformPoint(localPosition));
}

Vec3 VostrelUIBehaviour::WorldPositionToCanvasPosition(Vec3 worldPosition) const
{
    return CanvasTransform().InverseTransformPoint(worldPosition);
}

Vec2 VostrelUIBehaviour::WorldPositionToCanvasAnchoredPosition(Vec3 worldPosition) const
{
    // Goes from world to screen to canvas, so the result depends on the camera, unlike that of
    // WorldPositionToCanvasPosition.
    return CanvasRectTransform().ScreenToLocal(GetCamera()->WorldToScreenPoint(worldPosition));
}

} // namespace grellan
