#include "ui/widgets/animations/HideAnimation.h"

namespace grellan {

void HideAnimation::Play()
{
    EventStartedPlay();
    if (AnimationType == HideAnimationType::ScaleToZero)
        Start(Tween::Scale(Object(), _zeroScale, Duration));
    else
        Start(Tween::LocalMove(Object(), Displacement(), Duration).Relative());
}

void HideAnimation::PlayInstant()
{
    EventStartedPlay();
    if (AnimationType == HideAnimationType::ScaleToZero)
        Object().SetLocalScale(_zeroScale);
    else
        Object().SetLocalPosition(Object().LocalPosition() + Displacement());
    EventFinishedPlay();
}

Vec3 HideAnimation::Displacement() const
{
    switch (AnimationType) {
    case HideAnimationType::LeaveBottom: return {0, -MoveOffset, 0};
    case HideAnimationType::LeaveTop: return {0, MoveOffset, 0};
    case HideAnimationType::LeaveLeft: return {-MoveOffset, 0, 0};
    case HideAnimationType::LeaveRight: return {MoveOffset, 0, 0};
    default: return Vec3(0);
    }
}

} // namespace grellan
