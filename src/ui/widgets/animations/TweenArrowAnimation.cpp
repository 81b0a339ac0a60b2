#include "ui/widgets/animations/TweenArrowAnimation.h"

#include "framework/time/DelayedCall.h"

namespace grellan {

void TweenArrowAnimation::Fade(float alpha, float seconds)
{
    Tween::KillAll(*CanvasGroup);
    Tween::Fade(CanvasGroup, alpha, seconds);
}

void TweenArrowAnimation::StartOneCycle()
{
    Object().SetLocalPosition(StartPosition->LocalPosition());
    Tween::LocalMove(Object(), EndPosition->LocalPosition(), Duration)
        .WithEase(Ease)
        .OnComplete({this, &Self::OnMoveCompleted});

    Image->SetAlpha(1);
    Tween::Fade(*Image, 0, Duration).WithEase(Ease);
}

void TweenArrowAnimation::OnMoveCompleted()
{
    DelayedCall::To({this, &Self::StartOneCycle}, Delay);
}

} // namespace grellan
