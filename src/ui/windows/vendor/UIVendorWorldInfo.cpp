#include "ui/windows/vendor/UIVendorWorldInfo.h"

#include "framework/App.h"
#include "framework/Events.h"
#include "framework/text/DurationFormat.h"
#include "game/economy/trade/VendorManager.h"
#include "game/save/SaveData.h"

namespace grellan {

void UIVendorWorldInfo::Refresh()
{
    const bool isResting = App::IsLoadingCompleted() && App::CurrentSaveData().VendorSave.IsFinalRewardClaimed;
    Object().SetActive(isResting);
    if (isResting)
        RefreshPositionTo(Object().Position());
}

// The claim and the change of day both happen under a camera that stands still.
void UIVendorWorldInfo::RegisterEvents()
{
    Base::RegisterEvents();
    Events::OneSecondTick.Add(this, &Self::Refresh);
}

void UIVendorWorldInfo::Tick()
{
    Text->SetText(DurationFormat::GetFormatWithSeconds(VendorManager::TimeToNextDay()));
}

} // namespace grellan
