#pragma once

#include "framework/scene/VostrelBehaviour.h"
#include "host/widgets/RectTransform.h"

namespace grellan {

class Camera;
class Canvas;

// The base of the game's widgets: it knows its canvas, and where things of the world lie on it.
class VostrelUIBehaviour : public VostrelBehaviour {
    CLASS(VostrelUIBehaviour, VostrelBehaviour);

public:
    RectTransform& GetRectTransform() const { return RectTransform::Of(Object()); }

    // The nearest canvas on or above its object, looked up on first use. Having none is an error.
    Canvas& GetCanvas() const;
    SceneObject& CanvasTransform() const;
    RectTransform& CanvasRectTransform() const { return RectTransform::Of(CanvasTransform()); }
    // The canvas's camera, or else the main one.
    Ref<Camera> GetCamera() const;

    // Into the canvas's own space
    Vec3 LocalPositionToCanvasPosition(Vec3 localPosition) const;
    Vec3 WorldPositionToCanvasPosition(Vec3 worldPosition) const;
    // Where a child of the canvas must be to cover the point, as the camera sees it.
    Vec2 WorldPositionToCanvasAnchoredPosition(Vec3 worldPosition) const;

private:
    mutable Ref<Canvas> _canvas;
};

} // namespace grellan
