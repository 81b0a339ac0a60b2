#include "ui/widgets/animations/ArrivalAnimation.h"

namespace grellan {

void ArrivalAnimation::OnStarted()
{
    _defaultScale = Object().LocalScale();
    _defaultAnchorPosition = GetRectTransform().AnchoredPosition();
}

void ArrivalAnimation::Arrive()
{
    if (AnimationType == ShowAnimationType::ScaleFromZero)
        Start(Tween::Scale(Object(), _defaultScale, Duration));
    else
        Start(Tween::AnchoredMove(GetRectTransform(), _defaultAnchorPosition, Duration));
}

} // namespace grellan
