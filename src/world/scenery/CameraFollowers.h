#pragma once

#include "host/scene/Component.h"

// Small components that tie an object to the main camera.
namespace grellan {

class Canvas;

// Points its object's forward axis at the camera.
class AutoLookAtCamera : public Component {
    CLASS(AutoLookAtCamera, Component);

    void Tick() override;
};

// Holds its object away from its parent, towards where the camera was a frame ago.
class MoveTowardsCamera : public Component {
    CLASS(MoveTowardsCamera, Component);

public:
    float Offset = 0;
    FIELDS(Offset);

private:
    void OnStarted() override;
    void Tick() override;

    Ref<SceneObject> _cameraTransform;
    Vec3 _lastCameraPosition{0};
};

// Stands a canvas at a distance before the camera.
class AssignCameraToCanvas : public Component {
    CLASS(AssignCameraToCanvas, Component);

public:
    Ref<grellan::Canvas> Canvas;
    float PlaneDistance = 0;
    FIELDS(Canvas, PlaneDistance);

private:
    void OnCreated() override;
};

// Gives the camera to the canvas of its own object.
class AssignMainCameraToCanvas : public Component {
    CLASS(AssignMainCameraToCanvas, Component);

    void OnCreated() override;
};

} // namespace grellan
