/*
 * Opens on a level-up, builds items for the level's unlocks and rewards, and claims the rewards on
 * collecting. The reward items carry the data between the two steps: BeforeOpen stores resource
 * and amount in them, and OnCollectClick reads them back.
 */
#include "ui/windows/level/UIWindowPlayerLevelup.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/prices/EventResourceClaimed.h"
#include "framework/scene/TransformExtensions.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerController.h"
#include "host/scene/Scene.h"

namespace grellan {

void UIWindowPlayerLevelup::OnStarted()
{
    GameEvents::PlayerLevelUp.Add(this, &UIWindow::Open);
}

void UIWindowPlayerLevelup::BeforeOpen()
{
    const int level = App::Player().GetCurrentLevel();
    const PlayerLevelDefinition& row = App::Definitions().GetPlayerLevelDefinition(level);
    TextLevel->SetText(level);

    TransformExtensions::DestroyChildren(*ContainerUnlockItems);
    for (int index = 0; index < UILevelUpReward::UnlockCount(row); ++index)
        Instantiate(ItemUnlock, ContainerUnlockItems)->SetUnlock(row, index);

    TransformExtensions::DestroyChildren(*ContainerRewards);
    // Must be emptied along with the container, or the last level's rewards would be claimed
    // again.
    _rewardItems.clear();
    for (const Price& reward : row.Rewards) {
        _rewardItems.push_back(Instantiate(ItemReward, ContainerRewards));
        _rewardItems.back()->SetResourceById(reward.Resource, reward.Amount);
    }
    // Added at each opening and cleared in BeforeClose, so that one click does not claim twice
    // after a reopening.
    ButtonCollect->OnClick.Add(this, &Self::OnCollectClick);
}

void UIWindowPlayerLevelup::OnCollectClick()
{
    for (const auto& item : _rewardItems) {
        GameEvents::ResourceClaimed(MakeClaim({
            .PriceList = Price{item->ResourceId, item->Amount},
            .FromUI = item,
            .OverrideStorageLimit = true,
            .objInsId = App::Player().GetCurrentLevel(),
            .actionType = "levelup_reward",
        }));
    }
    Close();
    // Raised last, after a claim has gone out for each reward.
    GameEvents::PlayerLevelUpClaimed();
}

} // namespace grellan
