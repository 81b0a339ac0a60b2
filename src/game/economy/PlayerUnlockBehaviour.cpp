/*
 * Collects the ids that the levels up to the saved one unlock, and answers questions from those
 * lists. Refresh rebuilds them at start-up and on every PlayerLevelUp. Building and product
 * questions can also arrive through GameEvents, for which this class registers as the provider.
 * Questions about future unlocks search the definition rows instead.
 */
#include "game/economy/PlayerUnlockBehaviour.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/Definitions.h"
#include "game/economy/candy/CustomCandyData.h"
#include "game/save/SaveData.h"
#include "host/core/Lists.h"

namespace grellan {

namespace {

constexpr int Never = -1;

const std::vector<PlayerLevelDefinition>& Levels()
{
    return App::Definitions().GetDefinitions().PlayerLevels;
}

// Takes the first match in row order, so the rows have to ascend by level for this to be the
// earliest one.
int FirstLevelWhere(const auto& matches)
{
    const auto found = std::ranges::find_if(Levels(), matches);
    return found == Levels().end() ? Never : found->Level;
}

void Append(std::vector<std::string>& list, const std::vector<std::string>& more)
{
    list.insert(list.end(), more.begin(), more.end());
}

} // namespace

void PlayerUnlockBehaviour::OnCreated()
{
    GameEvents::PlayerLevelUp.Add(this, &PlayerUnlockBehaviour::Refresh);
    // Registered at creation, so a question asked before Initialize gets the answer "locked".
    GameEvents::IsBuildingUnlocked.Provide(this, &PlayerUnlockBehaviour::IsBuildingUnlocked);
    GameEvents::IsProductUnlocked.Provide(this, &PlayerUnlockBehaviour::IsProductUnlocked);
}

void PlayerUnlockBehaviour::Initialize(CompletionCallback onComplete, FailureCallback)
{
    _isInitialized = true;
    Refresh();
    onComplete();
}

void PlayerUnlockBehaviour::Refresh()
{
    // The walk below starts again from level 1, so without clearing, each level-up would add all
    // the earlier ids a second time.
    _unlockedProducts.clear();
    _unlockedBuildings.clear();
    _unlockedFeatures.clear();
    // max_element of an empty list gives the end iterator, which must not be dereferenced.
    if (Levels().empty())
        return;
    const int topLevel = std::ranges::max_element(Levels(), {}, &PlayerLevelDefinition::Level)->Level;
    // A saved level of 12 with rows up to 10 walks 1 to 10, so no row past the table is asked for.
    for (int level = 1; level <= std::min(App::CurrentSaveData().PlayerSave.Level, topLevel); ++level)
        AddUnlocksForLevel(level);
}

void PlayerUnlockBehaviour::AddUnlocksForLevel(int level)
{
    // Appending level by level is what gives the lists their unlock order, on which
    // GetLastUnlockedProduct relies.
    const auto& row = App::Definitions().GetPlayerLevelDefinition(level);
    Append(_unlockedBuildings, row.UnlockedBuildings);
    Append(_unlockedProducts, row.UnlockedProducts);
    Append(_unlockedFeatures, row.UnlockedFeatures);
}

bool PlayerUnlockBehaviour::IsBuildingUnlocked(const std::string& buildingId) const
{
    // Needs no start-up check, as the list is empty until the first Refresh.
    return Contains(_unlockedBuildings, buildingId);
}

bool PlayerUnlockBehaviour::IsProductUnlocked(const std::string& productId) const
{
    // A custom candy counts as unlocked without being in any level's list, so the flag is what
    // keeps it locked before start-up.
    return _isInitialized &&
           (CustomCandyData::IsStringCustomCandy(productId) || Contains(_unlockedProducts, productId));
}

bool PlayerUnlockBehaviour::IsFeatureUnlocked(const std::string& featureId) const
{
    // The flag matters here too: a feature that no level lists would otherwise be open before
    // Initialize.
    return _isInitialized && (Contains(_unlockedFeatures, featureId) || GetFeatureUnlockLevel(featureId) == Never);
}

bool PlayerUnlockBehaviour::IsCustomCanduUnlocked() const
{
    return IsFeatureUnlocked(Constants::CustomCandy);
}

int PlayerUnlockBehaviour::GetProductUnlockLevel(const std::string& productId) const
{
    // Read from the product's own row, unlike the feature and building levels, which are searched
    // for in the level rows.
    const auto* product =
        FindBy(App::Definitions().GetDefinitions().Products, &ProductDefinition::ProductId, productId);
    return product ? product->LevelFrom : Never;
}

int PlayerUnlockBehaviour::GetFeatureUnlockLevel(const std::string& featureId) const
{
    return FirstLevelWhere([&](const auto& row) { return Contains(row.UnlockedFeatures, featureId); });
}

int PlayerUnlockBehaviour::GetBuildingUnlockLevel(const std::string& buildingId) const
{
    return FirstLevelWhere([&](const auto& row) { return Contains(row.UnlockedBuildings, buildingId); });
}

int PlayerUnlockBehaviour::GetNextFieldUnlockLevel() const
{
    const int fields =
        App::Definitions().GetPlayerLevelDefinition(App::CurrentSaveData().PlayerSave.Level).MaxFieldCount;
    // Strictly more than now: with 4 fields at present and later rows of 4 and 5, the level of the
    // row with 5 is returned.
    return FirstLevelWhere([&](const auto& row) { return row.MaxFieldCount > fields; });
}

std::vector<const ProductDefinition*> PlayerUnlockBehaviour::UnlockedProducts() const
{
    std::vector<const ProductDefinition*> rows;
    // The pointers refer to rows owned by the definitions, so the caller must not delete them.
    for (const std::string& id : _unlockedProducts)
        rows.push_back(&App::Definitions().GetProductDefinition(id));
    return rows;
}

std::vector<const ResourceDefinition*> PlayerUnlockBehaviour::UnlockedResources() const
{
    std::vector<const ResourceDefinition*> rows;
    // Looks the product ids up as resources, so every unlocked product needs a resource row of the
    // same id.
    for (const std::string& id : _unlockedProducts)
        rows.push_back(&App::Definitions().GetResourceDefinition(id));
    return rows;
}

const std::string& PlayerUnlockBehaviour::GetLastUnlockedProduct() const
{
    if (_unlockedProducts.empty())
        throw Error("No level so far unlocks a product");
    // The reference points into the list and does not outlast the next Refresh.
    return _unlockedProducts.back();
}

PlayerUnlockBehaviour& App::PlayerUnlockBehaviour()
{
    return Get<grellan::PlayerUnlockBehaviour>();
}

} // namespace grellan
