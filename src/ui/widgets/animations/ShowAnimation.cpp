#include "ui/widgets/animations/ShowAnimation.h"

#include "framework/GameEvents.h"
#include "ui/widgets/animations/HideAnimation.h"

namespace grellan {

void ShowAnimation::Play()
{
    EventStartedPlay();
    Tween::KillAll(Object());
    Arrive();
}

void StepAsideForPopups(Component& component)
{
    if (const auto hide = component.GetComponent<HideAnimation>())
        GameEvents::FullScreenPopupOpen.Add(hide, &HideAnimation::Play);
    if (const auto show = component.GetComponent<ShowAnimation>())
        GameEvents::FullScreenPopupClose.Add(show, &ShowAnimation::Play);
}

} // namespace grellan
