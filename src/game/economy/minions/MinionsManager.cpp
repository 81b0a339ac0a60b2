/*
 * Keeps the minions in the scene in step with their records in the save, and handles hiring,
 * dressing and sending them about. New and loaded minions alike end in Adopt, which ties a record
 * to its minion and lists it in `_minions`. The save is the measure for hiring limits, while names
 * and errands go by the minions in the scene. Skins move between the player's resources and the
 * minion that wears them. Finished buildings and removed blockers send most of the minions to the
 * tiles concerned.
 */
#include "game/economy/minions/MinionsManager.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/Log.h"
#include "framework/random/ListExtensions.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerController.h"
#include "game/economy/PlayerUnlockBehaviour.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/buildings/BuildingManager.h"
#include "game/save/SaveData.h"
#include "host/scene/Scene.h"
#include "world/grid/Blocker.h"
#include "world/grid/GridHelper.h"
#include "world/grid/GridManager.h"
#include "world/minions/MinionCoins.h"
#include "world/minions/MinionMovement.h"
#include "world/minions/MinionSkin.h"

namespace grellan {

namespace {

constexpr std::array DefaultNames{"Jojo", "Mimi", "Momo", "Dodo", "Tata", "Lolo", "Bebe", "Zuzu",
                                  "Pepe", "Fifi", "Nana", "Veve", "Koko", "Pipi", "Lulu"};
// One in so many takes no notice of news.
constexpr int MinionsPerDawdler = 4;

MinionsSave& Saved()
{
    return App::CurrentSaveData().Minions;
}

// The order of the rows matters: the first belongs to the first minion hired, the second to the
// second, and their levels must not fall from one row to the next.
const std::vector<MinionUnlockDefinition>& Unlocks()
{
    return App::Definitions().GetDefinitions().MinionUnlocks;
}

} // namespace

MinionsManager& App::MinionsManager()
{
    // The namespace is spelled out because inside App the plain name means this method and not the
    // class.
    return Get<grellan::MinionsManager>();
}

void MinionsManager::Initialize(CompletionCallback onComplete, FailureCallback)
{
    // Spawning adds to `_minions` and leaves the saved list alone, so walking that list here stays
    // valid. Each minion has its record before its offline coins are worked out.
    for (const auto& save : Saved().Minions)
        SpawnMinion(save)->GetComponent<MinionCoins>()->CalculateOfflineCoins();
    onComplete();
    GameEvents::BuildingConstructionFinished.Add(this, &Self::BuildingConstructionFinished);
    GameEvents::BlockerRemoved.Add(this, &Self::BlockerRemoved);
}

// Counts the rows before the first one above the player's level. With levels 1, 3 and 7, a player
// at level 5 may have 2 minions; once no row is ahead, the count is the whole table.
int MinionsManager::GetMaxMinionCount() const
{
    const auto isAhead = [](const auto& row) { return row.LevelUnlockAt > App::Player().GetCurrentLevel(); };
    return static_cast<int>(std::ranges::find_if(Unlocks(), isAhead) - Unlocks().begin());
}

bool MinionsManager::CanBuyMinion() const
{
    // Counted in the save, because the lair's bubble asks before they have spawned.
    return App::PlayerUnlockBehaviour().IsFeatureUnlocked(Constants::MinionLair) &&
           Count(Saved().Minions) < GetMaxMinionCount();
}

const MinionUnlockDefinition* MinionsManager::GetNextMinionUnlockDefinition() const
{
    // The number already hired is also the index of the next row: with 2 hired, the third row
    // comes next.
    const auto hired = Saved().Minions.size();
    return hired < Unlocks().size() ? &Unlocks()[hired] : nullptr;
}

Ref<Minion> MinionsManager::AddNewMinion()
{
    // Asked before the record is made, because it throws when the town has no lair, and a record
    // added earlier would then stay in the save without a minion.
    const Vec3 lair = GetMinionLairSpawnPosition();
    const auto save = AddRecord();
    save->Position = lair;
    save->TimeToCoins = App::Definitions().GetVariableDefinition(Constants::MinionCoins).FloatValue;
    return SpawnMinion(save);
}

void MinionsManager::AddMinionToSave(Minion& minion)
{
    Adopt(minion, AddRecord());
}

// Names are checked against `_minions`, so the new record should be adopted before another is
// made, or both may get the same name. The counter for ids lives in the save and carries on after
// a restart. The caller and the save share one record.
std::shared_ptr<MinionSave> MinionsManager::AddRecord()
{
    const auto save = std::make_shared<MinionSave>();
    save->Id = Saved().NextMinionId++;
    save->Name = GetRandomMinionName();
    return Saved().Minions.emplace_back(save);
}

Ref<Minion> MinionsManager::SpawnMinion(const std::shared_ptr<MinionSave>& save)
{
    // A position of all zeros counts as none recorded, and the minion then starts at the lair.
    const Vec3 position = save->Position == Vec3(0) ? GetMinionLairSpawnPosition() : save->Position;
    const auto minion = Instantiate(MinionTemplate, {}, Pose{position, FromEuler({0, Random::Range(0, 360), 0})});
    Adopt(*minion, save);
    return minion;
}

void MinionsManager::Adopt(Minion& minion, const std::shared_ptr<MinionSave>& save)
{
    // The record comes first, because GetRandomMinionName reads it from every minion in the list.
    minion.SetData(save);
    _minions.emplace_back(&minion);
}

// Strikes out the names in use and draws from the rest. From the sixteenth minion on, the fifteen
// names may all be taken, and then repeats are allowed.
std::string MinionsManager::GetRandomMinionName() const
{
    std::vector<std::string> unused(DefaultNames.begin(), DefaultNames.end());
    for (const auto& minion : _minions)
        std::erase(unused, minion->Save->Name);
    if (!unused.empty())
        return ListExtensions::Random(unused);
    Log::Warning("All default names used, ignoring rules!");
    return ListExtensions::Random(DefaultNames);
}

// A bought skin passes through the stock: it goes from 0 to 1 on buying and back to 0 when put on.
// The skin worn before in that category returns to the stock. When the price cannot be paid, the
// minion keeps what it wears.
bool MinionsManager::BuyAndEquipSkin(Minion& minion, const SkinDefinition& skin)
{
    if (SkinAmountOwned(skin) <= 0 && !BuySkin(skin))
        return false;
    UnequipSkin(minion, skin.ParsedCategory);
    minion.Worn(skin.ParsedCategory) = skin.Id;
    minion.MinionSkin->Init();
    App::Resources().RemoveResource(skin.Id, 1);
    return true;
}

bool MinionsManager::BuySkin(const SkinDefinition& skin)
{
    auto& resources = App::Resources();
    // Checked before anything is taken, so a refusal changes nothing.
    if (!resources.HasResourceAmount(skin.Cost1Id, skin.Cost1Amount))
        return false;
    resources.RemoveResource(skin.Cost1Id, skin.Cost1Amount, skin.Id, 0, "buy_skin");
    resources.AddResource(skin.Id, 1, false);
    return true;
}

void MinionsManager::UnequipSkin(Minion& minion, SkinCategory category)
{
    // Empties the place and keeps the old id in one step, so a second call finds nothing and adds
    // nothing to the stock.
    const std::string worn = std::exchange(minion.Worn(category), {});
    if (!worn.empty())
        App::Resources().AddResource(worn, 1, false);
}

bool MinionsManager::SkinIsEquiped(const Minion& minion, const SkinDefinition& skin) const
{
    return minion.Worn(skin.ParsedCategory) == skin.Id;
}

// Counts the stock only; skins being worn are not in it.
int MinionsManager::SkinAmountOwned(const SkinDefinition& skin) const
{
    return App::Resources().GetResourceAmount(skin.Id);
}

Vec3 MinionsManager::GetMinionLairSpawnPosition() const
{
    const auto lairs = App::BuildingManager().GetBuildingsById(Constants::MinionLair);
    if (lairs.empty())
        throw Error("The town has no {} for a minion to come from", Constants::MinionLair);
    return lairs.front()->BuildingSave.Position;
}

Vec3 MinionsManager::GetRandomFreePosition() const
{
    const auto tile = App::GridManager().GetRandomFreeGridTile();
    // With no free tile left, the lair has to do, and this then throws if there is none.
    return tile ? tile->Object().Position() : GetMinionLairSpawnPosition();
}

// Works on a copy, so those left out stay in `_minions`. Of 10 minions 2 are dropped and 8 go;
// with fewer than 4 everyone goes. The range is taken anew each time because the list shrinks.
MinionsManager::MinionList MinionsManager::GetMinionsForAction() const
{
    MinionList minions = _minions;
    for (int dawdlers = Count(minions) / MinionsPerDawdler; dawdlers > 0; --dawdlers)
        minions.erase(minions.begin() + Random::Range(0, Count(minions)));
    return minions;
}

void MinionsManager::DistributeMinionsToGridTiles(const MinionList& minions, const std::vector<Int3>& cells)
{
    GridManager::Tiles tiles;
    for (const Int3 cell : cells) {
        // Cells for which the grid has no tile are passed over.
        if (const auto tile = App::GridManager().GetGridTile(cell))
            tiles.push_back(tile);
    }
    if (tiles.empty())
        return;
    // Each minion draws for itself, so several may head for the same tile.
    for (const auto& minion : minions)
        minion->MinionMovement->GoToGridTile(*ListExtensions::Random(tiles));
}

void MinionsManager::BuildingConstructionFinished(const std::shared_ptr<BuildingData>& buildingData)
{
    DistributeMinionsToGridTiles(GetMinionsForAction(), GridHelper::GetBuildingBorderGrids(*buildingData));
}

void MinionsManager::BlockerRemoved(const Ref<Blocker>& blocker)
{
    DistributeMinionsToGridTiles(GetMinionsForAction(), GridHelper::GetBlockerGrids(*blocker, false));
}

} // namespace grellan
