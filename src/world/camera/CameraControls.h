#pragma once

#include "framework/random/MinMax.h"
#include "host/scene/Component.h"
#include "host/tween/Tween.h"

namespace grellan {

class Camera;
class CameraBorders;

// Turns the pointer into a tap, a long press, a pan or the drag of an object, and the wheel and a pinch into zoom.
// The camera and the two ends of the zoom are children of the pivot, which stands on the ground.
class CameraControls : public Component {
    CLASS(CameraControls, Component);

public:
    Ref<SceneObject> CameraPivot;
    Ref<grellan::Camera> Camera;
    float DistanceToStartDrag = 1; // on the ground
    float DurationToStartDrag = 1;
    Ref<grellan::CameraBorders> CameraBorders;
    float Speed = 0; // of the wheel
    // Positive steps zoom towards Max and negative ones towards Min, which has the larger local z.
    Ref<SceneObject> Max, Min;
    MinMaxFloat ZoomAngle, ZoomAngleDistance;
    MinMaxFloat ZoomElasticRange, ZoomElasticReturnSpeed;
    bool ElasticZoomEnabled = true;
    float TouchZoomCoef = 0;
    FIELDS(CameraPivot, Camera, DistanceToStartDrag, DurationToStartDrag, CameraBorders, Speed, Max, Min, ZoomAngle,
           ZoomAngleDistance, ZoomElasticRange, ZoomElasticReturnSpeed, ElasticZoomEnabled, TouchZoomCoef);

    void LockCamera(bool isLocked);

    // One step, which also sets the pitch; and a move to a distance from Min, which does not.
    void Zoom(float d);
    void Zoom(float distance, float duration);
    void UpdateZoomAngle();
    // 0 at Min, 1 at Max
    float GetRelativeZoom() const;

private:
    enum class Press { None, Starting, DraggingCamera, DraggingObject };

    void OnCreated() override;
    void OnDeactivated() override;
    void Tick() override;

    void HandleDrag();
    void BeginPress();
    void ResolvePress();
    void BeginPan();
    void EndPress();
    void Pan();

    void HandleMouseZoom();
    void HandleTouchZoom();
    void HandleElasticZoom();
    Tween MoveCamera(Vec3 localPosition, float duration);
    void OnZoomStep();

    Vec3 GroundUnderPointer() const;

    Press _press = Press::None;
    float _durationToStartDrag = 0;
    Vec3 _lastDragPosition{0};
    Vec2 _touch0Pos{0}, _touch1Pos{0};
    Tween _zoom;
    bool _isLocked = false;
};

} // namespace grellan
