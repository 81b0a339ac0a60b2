/*
 * Shows the state of a street's next gift and handles taps on it. The street's id is taken from
 * the parent entry, so this object must sit beneath one.
 */
#include "ui/windows/streets/UIGiftMilestone.h"

#include "framework/App.h"
#include "game/definitions/rows/CityPartMilestonesDefinition.h"
#include "game/economy/jobs/CityManager.h"
#include "host/input/Input.h"
#include "ui/widgets/prices/PriceRows.h"
#include "ui/windows/streets/HappinessSummaryStreet.h"

namespace grellan {

void UIGiftMilestone::Refresh()
{
    // Set first, so that a finished street, which returns early, does not go on pulsing.
    GiftImage->SetNotReadyToClaim();
    const auto* next = App::CityManager().GetNextCityPartMilestone(CityPartId());
    if (!next) {
        GiftImage->SetAllDone();
        return;
    }
    GiftImage->SetNotDone();
    RefreshRewards(next->Rewards);
    if (App::CityManager().HaveCityPartClaimableMilestone(CityPartId()))
        GiftImage->SetReadyToClaim();
}

void UIGiftMilestone::Tick()
{
    // A press anywhere hides the rewards, not just one on the gift.
    if (Input::PointerPressed())
        Wrapper->SetActive(false);
}

void UIGiftMilestone::OnGiftClick()
{
    if (App::CityManager().ClaimCityPartMilestone(CityPartId(), GiftImage))
        Refresh();
    else if (App::CityManager().GetNextCityPartMilestone(CityPartId()))
        Wrapper->SetActive(true);
}

void UIGiftMilestone::RefreshRewards(const std::vector<Price>& rewards)
{
    ListPrices(*WrapperRewards, ItemReward, rewards);
}

const std::string& UIGiftMilestone::CityPartId() const
{
    return GetUIParent<HappinessSummaryStreet>()->CityPartId;
}

} // namespace grellan
