#include "ui/widgets/animations/ElementAnimation.h"

namespace grellan {

void ElementAnimation::Kill()
{
    std::exchange(_tween, {}).Kill();
    EventFinishedPlay();
}

void ElementAnimation::Finish()
{
    if (_tween)
        _tween.Complete();
    else
        Kill();
}

void ElementAnimation::OnDestroyed()
{
    Kill();
    Base::OnDestroyed();
}

void ElementAnimation::Start(const Tween& tween)
{
    _tween = tween.WithEase(Ease).Delayed(Delay).OnComplete({this, &Self::Kill});
}

} // namespace grellan
