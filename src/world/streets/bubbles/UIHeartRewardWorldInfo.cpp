/*
 * Shows the gift bubble while its character has a heart reward, and claims that reward on a tap.
 */
#include "world/streets/bubbles/UIHeartRewardWorldInfo.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/economy/jobs/CharacterHeartRewards.h"
#include "game/economy/jobs/CityCharacter.h"

namespace grellan {

void UIHeartRewardWorldInfo::Refresh()
{
    Object().SetActive(_cityCharacter->HasHeartReward());
    FollowCharacter();
}

void UIHeartRewardWorldInfo::Collect()
{
    App::Get<CharacterHeartRewards>().ClaimHeartReward(_cityCharacter, this);
    // Asks HasHeartReward again, so the bubble goes away once the claim has used up the reward.
    Refresh();
}

void UIHeartRewardWorldInfo::RegisterEvents()
{
    Base::RegisterEvents();
    GameEvents::CharacterHeartRewardReady.Add(this, &Self::Refresh);
}

} // namespace grellan
