/*
 * Keeps the number of bees in step with the save. Loading puts back the counted bees and adds
 * those due since the last spawn; after that the one-second tick adds them one at a time. BeesDue
 * decides in both cases, from the time waited and the room left, and Spawn restarts the wait. A
 * tap lowers the count and pays out.
 */
#include "world/gathering/BeesManager.h"

#include "framework/App.h"
#include "framework/Events.h"
#include "framework/GameEvents.h"
#include "framework/prices/EventResourceClaimed.h"
#include "game/definitions/Definitions.h"
#include "game/economy/StorageRoom.h"
#include "game/save/SaveData.h"
#include "host/core/Clock.h"
#include "host/core/Random.h"
#include "host/scene/Scene.h"

namespace grellan {

namespace {

constexpr const char* DefinitionId = Constants::Bees;
constexpr int FullTurn = 360;
// More than any town keeps, and few enough that a damaged save still starts.
constexpr int MostSavedBees = 64;

Vec3 RandomPointIn(const Bounds& box)
{
    return box.min + box.Size() * Vec3{Random::Value(), Random::Value(), Random::Value()};
}

} // namespace

void BeesManager::RegisterEvents()
{
    GameEvents::BeeSelected.Add(this, &Self::BeeSelected);
    Events::OneSecondTick.Add(this, &Self::OneSecondTick);
}

void BeesManager::OnLoadingCompleted()
{
    _definition = &App::Definitions().GetProductDefinition(DefinitionId);
    _save = &App::CurrentSaveData().BeesSave;
    // Set even while bees are locked, so that they start to come once the product is unlocked.
    // Before this the tick must not use the two pointers above, which are still null.
    _isSpawning = true;
    // A clock that was set back must not keep the bees away until it has caught up.
    _save->LastSpawnTimeUtcTick = std::min(_save->LastSpawnTimeUtcTick, Clock::UtcNow().Ticks());
    _save->Count = std::clamp(_save->Count, 0, std::max(MostSavedBees, _definition->ProductAmount));
    if (!GameEvents::IsProductUnlocked(DefinitionId))
        return;

    for (int i = 0; i < _save->Count; ++i)
        Release(false);
    // Counted once, because the first Spawn restarts the wait that BeesDue measures.
    for (int due = BeesDue(); due > 0; --due)
        Spawn(false);
}

void BeesManager::OneSecondTick()
{
    if (_isSpawning && GameEvents::IsProductUnlocked(DefinitionId) && BeesDue() > 0)
        Spawn(true);
}

int BeesManager::BeesDue() const
{
    const TimeSpan waited = Clock::UtcNow() - DateTime(_save->LastSpawnTimeUtcTick);
    const int room = _definition->ProductAmount - _save->Count;
    // 180 seconds at a CraftTime of 60 make 3, but a ProductAmount of 5 with 3 bees out leaves
    // room for 2. A saved count above the amount gives a negative number, which spawns none.
    return std::min(Saturate(static_cast<float>(waited.TotalSeconds()) / _definition->CraftTime), room);
}

void BeesManager::Spawn(bool isNew)
{
    Release(isNew);
    ++_save->Count;
    _save->LastSpawnTimeUtcTick = Clock::UtcNow().Ticks();
}

// Puts a bee into the town without counting it.
void BeesManager::Release(bool isNew)
{
    const Bounds box{Object().Position() - Area / 2.0f, Object().Position() + Area / 2.0f};
    const Ref<Bee> bee = Instantiate(BeeTemplate, &Object());
    bee->Object().SetPosition(RandomPointIn(box));
    bee->Object().SetEulerAngles({0, Random::Range(0, FullTurn), 0});
    bee->Init(isNew, box);
}

void BeesManager::BeeSelected(const Ref<Bee>& bee)
{
    if (bee->IsClaimed() || !StorageRoom::Check(1))
        return;
    // The spawn time stays, so a bee that was held back by lack of room can follow at the next
    // tick.
    --_save->Count;
    bee->Claim();
    const std::vector<Price> yield{{DefinitionId, 1}, {Constants::Xp, _definition->XpValue}};
    GameEvents::ResourceClaimed(
        MakeClaim({.PriceList = yield, .From = bee, .WorldPosition = bee->Object().Position()}));
}

} // namespace grellan
