/*
 * Turns its object about the vertical axis, by tweens for the button events and directly under two
 * fingers or, in the editor, the middle button. Each way of turning first checks that no fixed
 * view is active.
 */
#include "world/camera/CameraTouchRotate.h"

#include "framework/GameEvents.h"
#include "host/input/Input.h"
#include "host/platform/Device.h"
#include "host/tween/Tween.h"
#include "world/camera/CameraAutoFocus.h"
#include "world/camera/Fingers.h"

namespace grellan {

namespace {

constexpr float ButtonDegrees = 45;
constexpr float ButtonSeconds = 0.2f;
constexpr Vec3 RestAngles{50, 135, 0};
constexpr float ResetSeconds = 0.3f;

// The camera comes back from a fixed view with its old rotation, and would miss a pivot that had turned meanwhile.
bool IsViewFixed()
{
    return CameraAutoFocus::Remembered().CameraIsInMinionWindow;
}

} // namespace

void CameraTouchRotate::OnCreated()
{
    GameEvents::CameraRotateLeft.Add(this, &Self::CameraRotateLeft);
    GameEvents::CameraRotateRight.Add(this, &Self::CameraRotateRight);
    GameEvents::CameraResetRotation.Add(this, &Self::CameraResetRotation);
}

void CameraTouchRotate::CameraRotateLeft()
{
    TurnBy(ButtonDegrees);
}

void CameraTouchRotate::CameraRotateRight()
{
    TurnBy(-ButtonDegrees);
}

void CameraTouchRotate::CameraResetRotation()
{
    if (IsViewFixed())
        return;
    Tween::CompleteAll(Object());
    Tween::Rotate(Object(), RestAngles, ResetSeconds);
}

void CameraTouchRotate::TurnBy(float degrees)
{
    if (IsViewFixed())
        return;
    // Finishes a turn still in progress before the angles are read, so that quick presses add up:
    // two from 0 end at 90.
    Tween::CompleteAll(Object());
    Tween::Rotate(Object(), Object().EulerAngles() + Axis::Up * degrees, ButtonSeconds);
}

void CameraTouchRotate::Tick()
{
    // Stops only the gestures; the button events still turn the view.
    if (!IsTouchRotationEnabled)
        return;
    if (const auto fingers = Fingers::Two()) {
        if (!Fingers::AreOverUI())
            Follow((fingers->First + fingers->Second) * 0.5f, fingers->JustLanded);
    } else if (Input::MiddleButtonHeld() && Device::IsEditor()) {
        Follow(Input::PointerPosition(), Input::MiddleButtonPressed());
    }
}

void CameraTouchRotate::Follow(Vec2 center, bool isFirstFrame)
{
    // With a RotationCoef of 0.5, a centre that moves 10 pixels to the right turns the object by
    // -5 degrees.
    if (!isFirstFrame && center.x != _center.x && !IsViewFixed())
        Object().SetEulerAngles(Object().EulerAngles() + Axis::Up * (_center.x - center.x) * RotationCoef);
    // Stored even when nothing turns, so that the next frame measures only its own movement.
    _center = center;
}

} // namespace grellan
