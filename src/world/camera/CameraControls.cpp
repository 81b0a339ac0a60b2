/*
 * Runs a small state machine over the pointer, which moves the pivot, while zooming moves the
 * camera within it. A press starts undecided. Released early it is a tap, held long it drags an
 * object or else pans, and moved far enough over the ground it pans. Zooming runs through one
 * tween, which each new step replaces. Pans and zooms raise CameraMoved, by which the bubbles
 * follow.
 */
#include "world/camera/CameraControls.h"

#include "framework/GameEvents.h"
#include "framework/TutorialEvents.h"
#include "host/core/Clock.h"
#include "host/render/Camera.h"
#include "world/camera/CameraBorders.h"
#include "world/camera/Fingers.h"
#include "world/selection/RayCastHelperSmall.h"

namespace grellan {

namespace {

constexpr float ZoomStepSeconds = 0.1f;

} // namespace

void CameraControls::OnCreated()
{
    TutorialEvents::LockCamera.Add(this, &Self::LockCamera);
    // The pitch is not saved, but follows from the distance, which is.
    GameEvents::LoadingCompleted.Add(this, &Self::UpdateZoomAngle);
}

// Here and under a lock the release would go unseen, and the town would stick to the pointer afterwards.
void CameraControls::OnDeactivated()
{
    // Otherwise a zoom step under way could go on moving the camera in a fixed view.
    _zoom.Kill();
    EndPress();
}

void CameraControls::LockCamera(bool isLocked)
{
    _isLocked = isLocked;
    if (isLocked)
        EndPress();
}

void CameraControls::Tick()
{
    if (!_isLocked) {
        HandleDrag();
        HandleMouseZoom();
        HandleTouchZoom();
    }
    // Runs under a lock too, so a camera near or past an end of its range still drifts back.
    HandleElasticZoom();
}

void CameraControls::HandleDrag()
{
    if (Input::Touches().size() >= 2) {
        // A second finger ends a pan or an undecided press without a tap, but only pauses the drag
        // of an object.
        if (_press != Press::DraggingObject || Input::PointerReleased())
            EndPress();
        return;
    }
    if (Input::PointerPressed()) {
        // A press that begins on the UI does not reach BeginPress, so sliding off a button does
        // not pan the town.
        if (Fingers::AreOverUI())
            return;
        BeginPress();
    }
    if (_press == Press::Starting)
        ResolvePress();
    if (Input::PointerReleased()) {
        // Read before EndPress resets the state. Still Starting means that the press was neither
        // long nor moved far.
        const bool isTap = _press == Press::Starting;
        EndPress();
        if (isTap)
            GameEvents::Select(Camera);
        // The tap may have begun a fixed view, which can lie beyond the borders.
        if (!IsEnabled())
            return;
    }

    if (_press == Press::DraggingCamera)
        Pan();
    else
        CameraPivot->SetPosition(CameraBorders->PostProcessPosition(CameraPivot->Position()));
    if (_press == Press::DraggingObject)
        GameEvents::SelectDrag(Camera);
}

void CameraControls::BeginPress()
{
    _press = Press::Starting;
    _lastDragPosition = GroundUnderPointer();
    _durationToStartDrag = DurationToStartDrag;
}

void CameraControls::ResolvePress()
{
    _durationToStartDrag -= Clock::DeltaTime();
    const bool isLong = _durationToStartDrag <= 0;
    // The event is tested first because it may have no handler. If the handler returns false, the
    // long press becomes a pan.
    if (isLong && GameEvents::SelectStartDrag && GameEvents::SelectStartDrag(Camera))
        _press = Press::DraggingObject;
    else if (isLong || glm::distance(_lastDragPosition, GroundUnderPointer()) > DistanceToStartDrag)
        BeginPan();
}

void CameraControls::BeginPan()
{
    _press = Press::DraggingCamera;
    GameEvents::CameraDragStarted();
}

void CameraControls::EndPress()
{
    // The exchange resets the state as it reads it, so a second call does not announce the end of
    // the same pan again.
    if (std::exchange(_press, Press::None) == Press::DraggingCamera)
        GameEvents::CameraDragEnded();
}

// Brings the point that was grabbed back under the pointer.
void CameraControls::Pan()
{
    // With (4, 0, 2) grabbed and the pointer now over (3, 0, 2), the pivot is to move by (1, 0,
    // 0).
    const Vec3 offset = (_lastDragPosition - GroundUnderPointer()) * Vec3(1, 0, 1);
    CameraPivot->SetPosition(CameraBorders->PostProcessDragOffset(CameraPivot->Position(), offset));
    GameEvents::CameraMoved();
}

Vec3 CameraControls::GroundUnderPointer() const
{
    return RayCastHelperSmall::GetMouseGroundPoint(*Camera);
}

void CameraControls::HandleMouseZoom()
{
    if (Input::Wheel() != 0)
        Zoom(Input::Wheel() * Speed * Clock::DeltaTime());
}

void CameraControls::HandleTouchZoom()
{
    const auto fingers = Fingers::Two();
    if (!fingers)
        return;
    // On the first frame the stored positions belong to an earlier pinch, and the zoom would jump
    // by the difference.
    if (!fingers->JustLanded)
        Zoom((glm::distance(fingers->First, fingers->Second) - glm::distance(_touch0Pos, _touch1Pos)) * TouchZoomCoef);
    _touch0Pos = fingers->First;
    _touch1Pos = fingers->Second;
}

void CameraControls::HandleElasticZoom()
{
    if (!ElasticZoomEnabled)
        return;
    Vec3 position = Camera->Object().LocalPosition();
    // With Min at z = -10 and a range of 2, the camera drifts back from anywhere above -12.
    if (position.z > Min->LocalPosition().z - ZoomElasticRange.min)
        position.z -= ZoomElasticReturnSpeed.min * Clock::DeltaTime();
    else if (position.z < Max->LocalPosition().z + ZoomElasticRange.max)
        position.z += ZoomElasticReturnSpeed.max * Clock::DeltaTime();
    else
        return;
    Camera->Object().SetLocalPosition(position);
    GameEvents::CameraMoved();
}

void CameraControls::Zoom(float d)
{
    // The sign of d picks the end and its size the distance: -3 moves up to 3 units towards Min.
    const Vec3 end = (d > 0 ? Max : Min)->LocalPosition();
    MoveCamera(MoveTowards(Camera->Object().LocalPosition(), end, std::abs(d)), ZoomStepSeconds)
        .OnStep({this, &Self::OnZoomStep});
}

void CameraControls::Zoom(float distance, float duration)
{
    const auto tell = [] { GameEvents::CameraMoved(); };
    MoveCamera(MoveTowards(Min->LocalPosition(), Max->LocalPosition(), distance), duration).OnStep({this, tell});
}

// Relative to the pivot, so that a pan or a turn at the same time cannot pull the camera off its line.
Tween CameraControls::MoveCamera(Vec3 localPosition, float duration)
{
    _zoom.Kill();
    return _zoom = Tween::LocalMove(Camera->Object(), localPosition, duration);
}

void CameraControls::OnZoomStep()
{
    UpdateZoomAngle();
    GameEvents::CameraMoved();
}

void CameraControls::UpdateZoomAngle()
{
    SceneObject& camera = Camera->Object();
    // With distances from -40 to -10, a local z of -25 gives 0.5, a pitch halfway between the two
    // zoom angles.
    const float ratio = InverseLerp(ZoomAngleDistance.min, ZoomAngleDistance.max, camera.LocalPosition().z);
    Vec3 angles = camera.LocalEulerAngles();
    angles.x = Lerp(ZoomAngle.min, ZoomAngle.max, ratio);
    camera.SetLocalEulerAngles(angles);
}

float CameraControls::GetRelativeZoom() const
{
    // Compares distances from the pivot: with Min at 10 and Max at 30, a camera at 15 gives 0.25.
    return InverseLerp(glm::length(Min->LocalPosition()), glm::length(Max->LocalPosition()),
                       glm::length(Camera->Object().LocalPosition()));
}

} // namespace grellan
