#include "ui/widgets/animations/SpawnAnimation.h"

namespace grellan {

void SpawnAnimation::Play()
{
    if (AnimationType == ShowAnimationType::ScaleFromZero)
        Object().SetLocalScale(ZeroScale);
    else
        GetRectTransform().SetAnchoredPosition(_defaultAnchorPosition + Displacement());
    Arrive();
}

Vec2 SpawnAnimation::Displacement() const
{
    switch (AnimationType) {
    case ShowAnimationType::ArriveFromBottom: return {0, -MoveOffset};
    case ShowAnimationType::ArriveFromTop: return {0, MoveOffset};
    case ShowAnimationType::ArriveFromLeft: return {-MoveOffset, 0};
    case ShowAnimationType::ArriveFromRight: return {MoveOffset, 0};
    default: return Vec2(0);
    }
}

} // namespace grellan
