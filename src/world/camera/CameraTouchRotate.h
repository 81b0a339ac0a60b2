#pragma once

#include "host/scene/Component.h"

namespace grellan {

// On the camera's pivot: turns the town by the camera buttons, or by two fingers moving sideways.
class CameraTouchRotate : public Component {
    CLASS(CameraTouchRotate, Component);

public:
    bool IsTouchRotationEnabled = false;
    float RotationCoef = 0; // degrees a pixel
    FIELDS(IsTouchRotationEnabled, RotationCoef);

    void CameraRotateLeft();
    void CameraRotateRight();
    void CameraResetRotation();

private:
    void OnCreated() override;
    void Tick() override;

    void TurnBy(float degrees);
    void Follow(Vec2 center, bool isFirstFrame);

    Vec2 _center{0};
};

} // namespace grellan
