#pragma once

#include "ui/widgets/animations/ElementAnimation.h"

namespace grellan {

enum class HideAnimationType { ScaleToZero, LeaveBottom, LeaveTop, LeaveLeft, LeaveRight };

// Shrinks its element away, or moves it aside from wherever it stands.
class HideAnimation : public ElementAnimation {
    CLASS(HideAnimation, ElementAnimation);

public:
    HideAnimationType AnimationType = HideAnimationType::ScaleToZero;
    float MoveOffset = 0;

    void Play();
    void PlayInstant();

private:
    Vec3 Displacement() const;

    Vec3 _zeroScale{Vanished};
    FIELDS(AnimationType, MoveOffset, _zeroScale);
};

} // namespace grellan
