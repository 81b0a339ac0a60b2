/*
 * Fetches milk or chocolate with buckets and catches bees, as far as the plan has work for them
 * and the storage has room. WantedFromPool chooses the product for both bucket errands, and the
 * number of buckets left decides between them: FillBucket needs at least one, RefillBucket exactly
 * none. AddBucket raises the total.
 */
#include "drive/autoplay/Errands.h"

#include "world/gathering/Bee.h"

namespace grellan::Errands {

namespace {

constexpr Vec3 Swirl{0.9f, 0, 0};
constexpr int MostSwirls = 20;

const BucketSave& Buckets()
{
    return Town::Saved().BucketSave;
}

// Milk or chocolate, whichever is wanted sooner.
const ProductDefinition* WantedFromPool()
{
    const auto work = Plan().WorkFor(Constants::BucketStand);
    // The first wish alone counts: without room for it the result is null, even if a later one
    // would fit.
    return !work.empty() && Town::HasRoomFor(work.front()->ProductAmount) ? work.front() : nullptr;
}

SceneObject& PoolOf(Hands& hands, const ProductDefinition& product)
{
    return hands.Find("Landmarks/" + product.ProductId + "Pool");
}

} // namespace

bool FillBucket(Hands& hands)
{
    const ProductDefinition* product = Buckets().Current > 0 ? WantedFromPool() : nullptr;
    if (!product)
        return false;
    const int before = Town::Held(product->ProductId);
    SceneObject& pool = PoolOf(hands, *product);
    hands.Visit(pool);
    hands.PickUp(hands.Find("BucketHandle"), Hands::PointOver(pool.Position()));
    const SceneObject& carried = hands.Find("CarriedBucket");
    // Drags to and fro, 0.9 to either side of the pool's middle, until the carried bucket is gone
    // or 20 strokes are done.
    for (int swirl = 0; swirl < MostSwirls && carried.IsActive(); ++swirl)
        hands.MoveTo(Hands::PointOver(pool.Position() + (swirl % 2 == 0 ? Swirl : -Swirl)));
    hands.LetGo();
    hands.Achieve("buckets filled", [&] { return Town::Held(product->ProductId) > before; });
    return true;
}

bool RefillBucket(Hands& hands)
{
    const ProductDefinition* product = Buckets().Current == 0 ? WantedFromPool() : nullptr;
    if (!product)
        return false;
    hands.Visit(PoolOf(hands, *product));
    // The visit has already taken place here, so false does not mean an untouched town; the caller
    // tells by the frame count and tidies.
    if (!hands.CanTouch("ButtonAdRefill"))
        return false;
    hands.Tap("ButtonAdRefill");
    hands.Achieve("advertisements for buckets", [] { return Buckets().Current > 0; });
    return true;
}

bool AddBucket(Hands& hands)
{
    const int total = Buckets().Total;
    // Upgrade rows are looked up by the total they lead to: with 3 buckets it is the row for 4,
    // and a null row means there is nothing more to buy.
    const auto* next = App::Definitions().GetBuildingUpgradeDefinition(Constants::BucketStand, total + 1);
    if (!Town::IsFeatureOpen(Constants::BucketStand) || !next || !Town::CanAfford(next->Cost))
        return false;
    hands.Visit(Town::Building(Constants::BucketStand)->Object());
    hands.Tap("BucketWindow/ButtonUpgrade");
    hands.Tap("BucketUpgrade/ButtonUpgrade");
    hands.Achieve("bucket upgrades", [&] { return Buckets().Total > total; });
    return true;
}

bool CatchBee(Hands& hands)
{
    const int flying = Town::Saved().BeesSave.Count;
    if (flying == 0 || !Town::HasRoomFor(1) || Plan().WorkFor(Town::Recipe(Constants::Bees).BuildingId).empty())
        return false;
    for (const auto& bee : hands.Find("Bees").GetComponentsInChildren<Bee>()) {
        if (bee->IsClaimed())
            continue;
        const int before = Town::Held(Constants::Bees);
        hands.Visit(bee->Object());
        hands.Achieve("bees caught", [&] { return Town::Held(Constants::Bees) > before; });
        return true;
    }
    return false;
}

} // namespace grellan::Errands
