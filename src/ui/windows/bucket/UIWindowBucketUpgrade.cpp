#include "ui/windows/bucket/UIWindowBucketUpgrade.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/Definitions.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/gathering/BucketManager.h"
#include "host/widgets/Text.h"
#include "ui/widgets/prices/UIPriceList.h"
#include "ui/windows/factory/UIBuildingStars.h"
#include "ui/windows/storage/UIWindowBuyMissingResourcesForUpgrade.h"

namespace grellan {

namespace {

// The stand's level is the number of its buckets.
int NextLevel()
{
    return App::BucketManager().TotalBuckets() + 1;
}

const BuildingUpgradeDefinition* NextUpgrade()
{
    return App::Definitions().GetBuildingUpgradeDefinition(Constants::BucketStand, NextLevel());
}

} // namespace

void UIWindowBucketUpgrade::OnStarted()
{
    Base::OnStarted();
    ButtonUpgrade->OnClick.Add(this, &Self::Upgrade);
}

void UIWindowBucketUpgrade::BeforeOpen()
{
    Stars->SetMaxStars(App::BucketManager().MaxUpgradableBuckets);
    Stars->SetCurrentStars(NextLevel());
    TextBucketCount->SetText("{}", NextLevel());
    UpdateCounts();
    GameEvents::ResourceChanged.Add(this, &Self::UpdateCounts);
}

void UIWindowBucketUpgrade::BeforeClose()
{
    GameEvents::ResourceChanged.Remove(this, &Self::UpdateCounts);
}

void UIWindowBucketUpgrade::UpdateCounts()
{
    if (const auto* upgrade = NextUpgrade())
        ListRequirements(*ContainerRequirements, ItemRequirement, upgrade->Cost);
}

void UIWindowBucketUpgrade::Upgrade()
{
    const auto* upgrade = NextUpgrade();
    if (IsHiding() || !upgrade)
        return;
    if (!App::Resources().HasPriceListAmount(upgrade->Cost))
        return BuyMissingWindow->ShowWith(*upgrade);
    App::Resources().PriceListRemove(upgrade->Cost, Constants::BucketStand, 0, "bucket_stand_upgrade");
    App::BucketManager().UpgradeBuckets();
    Close();
}

} // namespace grellan
