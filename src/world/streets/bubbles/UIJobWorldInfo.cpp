/*
 * Shows a character's order with a mood and markers, as long as no heart job takes its place. Game
 * events and the heart job's bubble lead to Refresh, which settles visibility first and updates
 * position and markers only when the bubble is shown.
 */
#include "world/streets/bubbles/UIJobWorldInfo.h"

#include "framework/GameEvents.h"
#include "game/definitions/rows/CharacterMilestonesDefinition.h"
#include "game/economy/jobs/CityCharacter.h"
#include "host/core/Lists.h"

namespace grellan {

namespace {

constexpr char IsActive[] = "IsActive";

} // namespace

void UIJobWorldInfo::Refresh()
{
    const bool shown = _cityCharacter->HasJob() && !_cityCharacter->HaveHeartJob();
    Object().SetActive(shown);
    if (!shown)
        return;
    FollowCharacter();
    RefreshVisual();
}

// Whatever changes the order, the mood or the stock shows at once, without waiting for the camera to move.
void UIJobWorldInfo::RegisterEvents()
{
    Base::RegisterEvents();
    GameEvents::CharacterJobCompleted.Add(this, &Self::Refresh);
    GameEvents::NextJobRequested.Add(this, &Self::Refresh);
    GameEvents::CharacterMilestoneClaimed.Add(this, &Self::Refresh);
    GameEvents::PlayerLevelUpClaimed.Add(this, &Self::Refresh);
    GameEvents::ResourceChanged.Add(this, &Self::Refresh);
}

void UIJobWorldInfo::RefreshVisual()
{
    const int mood = static_cast<int>(_cityCharacter->GetHappyNeutralSad());
    // The mood's number is an index into AnimatorEmoticons, so the list has to follow the order of
    // the enum. A mood past its end leaves every face hidden.
    for (int i = 0; i < Count(AnimatorEmoticons); ++i)
        AnimatorEmoticons[i]->Object().SetActive(i == mood);

    const bool doable = _cityCharacter->CanDeliverJob();
    AnimatorDoable->SetBool(IsActive, doable);
    AnimatorNew->SetBool(IsActive, !doable);
    AnimatorMilestone->SetBool(IsActive, JobReachesMilestone());
}

bool UIJobWorldInfo::JobReachesMilestone() const
{
    if (!_cityCharacter->HasOneTimeJob())
        return false;
    const auto* next = _cityCharacter->GetNextMilestone();
    // True when one more job reaches the milestone: with MilestoneValue 5, at 4 completed jobs.
    // With no milestone left it is false.
    return next && next->MilestoneValue - 1 == _cityCharacter->JobsCompleted();
}

} // namespace grellan
