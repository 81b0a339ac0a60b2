/*
 * Presents and sells the next level of the bucket stand. The level is kept nowhere in this window
 * but worked out from the bucket manager each time, so the stars, the count and the offer agree as
 * long as no bucket is added in between.
 */
#include "ui/windows/bucket/UIWindowBucketUpgrade.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/gathering/BucketManager.h"
#include "ui/windows/factory/UIBuildingStars.h"

namespace grellan {

namespace {

// The stand's level is the number of its buckets.
int NextLevel()
{
    return App::BucketManager().TotalBuckets() + 1;
}

} // namespace

void UIWindowBucketUpgrade::OnStarted()
{
    Base::OnStarted();
    CloseOnClick({ButtonClose});
}

void UIWindowBucketUpgrade::BeforeOpen()
{
    Base::BeforeOpen();
    Stars->SetMaxStars(App::BucketManager().MaxUpgradableBuckets);
    // With 3 buckets owned, this shows 4 stars and the count 4: what the player will have, not
    // what is there now.
    Stars->SetCurrentStars(NextLevel());
    TextBucketCount->SetText(NextLevel());
}

const BuildingUpgradeDefinition* UIWindowBucketUpgrade::Offered() const
{
    return App::Definitions().GetBuildingUpgradeDefinition(Constants::BucketStand, NextLevel());
}

void UIWindowBucketUpgrade::Buy(const BuildingUpgradeDefinition& upgrade)
{
    App::Resources().PriceListRemove(upgrade.Cost, Constants::BucketStand, 0, "bucket_stand_upgrade");
    App::BucketManager().UpgradeBuckets();
}

} // namespace grellan
