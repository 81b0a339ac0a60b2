/*
 * Shows a character's heart job and its remaining time, and hides when there is none. Moves and
 * activations refresh this bubble and then the character's job bubble, while the time event
 * rewrites the text alone.
 */
#include "world/streets/bubbles/UIHeartJobWorldInfo.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/economy/jobs/CharacterHeartJobs.h"
#include "game/economy/jobs/CityCharacter.h"
#include "world/streets/bubbles/UIJobWorldInfoManager.h"

namespace grellan {

void UIHeartJobWorldInfo::Refresh()
{
    Object().SetActive(_cityCharacter->HaveHeartJob());
    if (!_cityCharacter->HaveHeartJob())
        return;
    FollowCharacter();
    Timer->SetActive(App::CharacterHeartJobs().IsCharacterJobActivated());
    // A full day would read as no time at all.
    const TimeSpan almostADay{TimeSpan::TicksPerDay - 1};
    // Just under a day shows as 23:59:59.
    HeartJobTimeLeftUpdated(_cityCharacter, std::min(App::CharacterHeartJobs().GetRemainingJobTime(), almostADay));
}

void UIHeartJobWorldInfo::RegisterEvents()
{
    Base::RegisterEvents();
    GameEvents::HeartJobCharacterMovedToFactory.Add(this, &Self::HeartJobChanged);
    GameEvents::HeartJobCharacterMovedToCity.Add(this, &Self::HeartJobChanged);
    GameEvents::HeartJobActivated.Add(this, &Self::HeartJobChanged);
    GameEvents::HeartJobTimeLeftUpdated.Add(this, &Self::HeartJobTimeLeftUpdated);
}

void UIHeartJobWorldInfo::HeartJobChanged()
{
    Refresh();
    // HaveHeartJob also decides whether the job bubble shows, so that one has to follow at once.
    // It is created here if it does not exist yet.
    GetComponentInParent<UIJobWorldInfoManager>()->GetOrAddJobInfo(_cityCharacter).PublicRefresh();
}

void UIHeartJobWorldInfo::HeartJobTimeLeftUpdated(const Ref<CityCharacter>&, TimeSpan timeLeft)
{
    // Hidden bubbles get the event too and skip it. Refresh therefore activates the object before
    // it calls this.
    if (Object().IsActive())
        TimeText->SetText("{0}:{1}:{2}", timeLeft.Hours(), timeLeft.Minutes(), timeLeft.Seconds());
}

} // namespace grellan
