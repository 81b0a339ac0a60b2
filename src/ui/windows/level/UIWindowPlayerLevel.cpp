/*
 * Shows the next level's unlocks in a fixed set of items, which are reused at each opening.
 */
#include "ui/windows/level/UIWindowPlayerLevel.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerController.h"
#include "host/core/Lists.h"

namespace grellan {

namespace {

constexpr std::string_view TopLevelTitle = "Top of the town";

} // namespace

void UIWindowPlayerLevel::OnStarted()
{
    CloseOnClick({ButtonCloseFullScreen, ButtonClose});
    // Gathered once, before Refresh has hidden any of them.
    _rewards = ItemsContainer->GetComponentsInChildren<UILevelUpReward>();
    if (TitleText)
        _title = TitleText->GetText();
}

void UIWindowPlayerLevel::Refresh()
{
    if (TitleText)
        TitleText->SetText(App::Player().IsTopLevel() ? std::string(TopLevelTitle) : _title);
    // At the largest int the sum stays there instead of overflowing.
    const auto& next = App::Definitions().GetPlayerLevelDefinition(SaturatingAdd(App::Player().GetCurrentLevel(), 1));
    // With 6 items and 4 unlocks, items 0 to 3 are filled and 4 and 5 hidden.
    for (int index = 0; index < Count(_rewards); ++index) {
        const bool used = index < UILevelUpReward::UnlockCount(next);
        if (used)
            _rewards[index]->SetUnlock(next, index);
        _rewards[index]->Object().SetActive(used);
    }
}

} // namespace grellan
