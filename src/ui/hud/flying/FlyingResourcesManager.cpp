/*
 * Turns each price of a claim into a flight between the place where it arose and the resource's
 * counter, and splits the amount over several icons. The player's resources change in Apply, when
 * an icon lands, not when the claim comes in. Storage room is reserved at launch and released at
 * landing, so the two must stay paired. Before the game is saved, LandAll brings down whatever is
 * still in the air.
 */
#include "ui/hud/flying/FlyingResourcesManager.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/Log.h"
#include "framework/random/ListExtensions.h"
#include "game/definitions/Definitions.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/StorageRoom.h"
#include "game/save/VostrelGameSave.h"
#include "host/scene/Scene.h"
#include "host/tween/Tween.h"
#include "ui/hud/counters/PlayerLevelIcon.h"
#include "ui/hud/counters/UIResourceAmount.h"
#include "ui/hud/counters/UIStorageShortcut.h"

namespace grellan {

namespace {

constexpr float FirstWait = 0.25f;
constexpr float JitterUnits = 10;
constexpr float SmallScale = 0.9f;
constexpr float LargeScale = 1.1f;

// Icons 0 and 1 wait where they are; those from index 2 on hop about until they leave.
constexpr int FirstHopper = 2;
// As shares of the canvas's height
constexpr float HopScatter = 0.04f;
constexpr float HopHeight = 0.05f;

Vec3 Scattered(float reach)
{
    return {Random::Range(-reach, reach), Random::Range(-reach, reach), 0};
}

} // namespace

void FlyingResourcesManager::RegisterEvents()
{
    GameEvents::ResourceClaimed.Add(this, &Self::ResourceClaimed);
    GameEvents::ResourceUsed.Add(this, &Self::ResourceUsed);
}

void FlyingResourcesManager::OnLoadingCompleted()
{
    // Amounts still in the air have not reached the player's resources, and would be missing from
    // the save.
    App::GameSave().AboutToWrite.Add(this, &Self::LandAll);
}

void FlyingResourcesManager::Launch(const Claim& claim, Direction direction)
{
    const Vec3 origin = GetPositionFromEvent(*claim);
    for (const Price& price : claim->PriceList) {
        const ResourceDefinition& resource = App::Definitions().GetResourceDefinition(price.Resource);
        // Each landing passes on just its own part, so the claim itself carries the whole gem
        // amount.
        if (resource.Id == Constants::Gem)
            claim->amountTogether = price.Amount;

        Flight flight{claim, resource, direction, origin + Scattered(JitterUnits),
                      CounterPosition(resource) + Scattered(JitterUnits)};
        // The flight was laid out as a gain, towards the counter; a cost leaves from there
        // instead.
        if (direction == Direction::Cost)
            std::swap(flight.from, flight.to);
        Fly(flight, price.Amount);
    }
}

void FlyingResourcesManager::Fly(const Flight& flight, int amount)
{
    // Zero would also make the remainder below a division by zero.
    if (amount <= 0)
        return;

    // An amount of 23 gives 10 icons of 2 and an eleventh with the remaining 3; an amount of 7
    // gives 7 icons of 1 and no remainder.
    const int icons = std::min(amount, MaxFlyingInstances);
    float wait = FirstWait;
    for (int index = 0; index < icons; ++index) {
        FlyingResource& icon = FlyIcon(flight, amount / icons, wait);
        // The hop lasts exactly as long as the icon's wait, so it has run its course when the
        // flight takes over the position.
        if (index >= FirstHopper)
            Hop(icon.Object(), wait);
        wait += FlyingDelay.Random();
    }
    if (const int remainder = amount % icons)
        FlyIcon(flight, remainder, wait);
}

FlyingResource& FlyingResourcesManager::FlyIcon(const Flight& flight, int part, float wait)
{
    const auto icon = Instantiate(FlyingResourceTemplate, &Object());
    icon->SetData(flight.resource);
    // The copied flight keeps the claim alive until the landing, but holds the resource by
    // reference, so the definition must outlive the icon.
    icon->OnLanded = {this, [flight, part] { Apply(flight, part); }};
    // Goods in the air already take up room, so that later claims can reckon with them.
    if (flight.FillsStorage())
        StorageRoom::Reserve(part);

    SceneObject& object = icon->Object();
    const float seconds = FlyingDuration.Random();
    object.SetLocalPosition(flight.from);
    Tween::LocalMove(object, flight.to, seconds)
        .WithEase(ListExtensions::Random(FlyingEase))
        .Delayed(wait)
        .OnComplete({icon, &FlyingResource::Land});

    object.SetLocalScale(SmallScale);
    // Two runs of half the duration, up and back down, add up to the flight's length.
    Tween::Scale(object, LargeScale, seconds / 2).WithEase(Ease::InOutSine).Looped(2, Loop::Yoyo);
    return *icon;
}

void FlyingResourcesManager::Apply(const Flight& flight, int part)
{
    // Undoes the reservation made in FlyIcon, by the same part, before the goods themselves are
    // added.
    if (flight.FillsStorage())
        StorageRoom::Release(part);
    if (flight.direction == Direction::Gain)
        App::Resources().AddResource(flight.resource.Id, part, flight.claim->OverrideStorageLimit, *flight.claim);
    else
        App::Resources().RemoveResource(flight.resource.Id, part, *flight.claim);
}

// In the canvas's own space: a jump in the world would be left behind whenever the camera pans.
void FlyingResourcesManager::Hop(SceneObject& icon, float seconds) const
{
    const float unit = CanvasRectTransform().Height();
    const Vec3 start = icon.LocalPosition();
    const Vec3 drift = Scattered(HopScatter * unit);
    Tween::Value(icon, 0.0f, 1.0f, seconds, [&icon, start, drift, unit](float t) {
        // The factor 4t(1 - t) is 0 at both ends and 1 halfway. On a canvas 1000 high the icon
        // rises 50 at its peak and ends up to 40 away from its start on either axis.
        icon.SetLocalPosition(start + drift * t + Axis::Up * (HopHeight * unit * 4 * t * (1 - t)));
    }).WithEase(Ease::Linear);
}

// By index, since a landing may launch more.
void FlyingResourcesManager::LandAll()
{
    for (int index = 0; index < Object().ChildCount(); ++index)
        Guarded([&] { Object().Child(index).GetComponent<FlyingResource>()->Land(); });
}

Vec3 FlyingResourcesManager::GetPositionFromEvent(const EventResourceClaimed& claim) const
{
    // By way of the screen, since the widget may lie on a canvas in the world.
    if (claim.FromUI)
        return {CanvasRectTransform().ScreenToLocal(claim.FromUI->GetRectTransform().LocalToScreen()), 0};
    // A widget comes first, then an object in the world, and the bare position serves when neither
    // is given.
    return {WorldPositionToCanvasAnchoredPosition(claim.From ? claim.From->Object().Position() : claim.WorldPosition),
            0};
}

Vec3 FlyingResourcesManager::CounterPosition(const ResourceDefinition& resource)
{
    // The point's local position is read in the widget's own space, so it must be a direct child
    // of the widget.
    const auto pointOf = [](const auto& widget) {
        return widget->LocalPositionToCanvasPosition(widget->ResourcePoint->LocalPosition());
    };
    // Storage goods are settled first, so the supply counters are not asked for them.
    if (resource.Storage)
        return pointOf(GameEvents::GetUIStorageShortcut());
    if (resource.Id == Constants::Xp)
        return pointOf(GameEvents::GetPlayerLevelIcon());
    if (const auto counter = GameEvents::GetResourceAmountElement(resource.Id))
        return counter->LocalPositionToCanvasPosition(Vec3(0));

    // The icons still fly, to the canvas's origin, so the amount is applied all the same.
    Log::Warning("Definition error: Resource " + resource.Id + " is not set to storage");
    return Vec3(0);
}

} // namespace grellan
