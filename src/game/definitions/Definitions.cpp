/*
 * Loads the definition tables at start-up and answers lookups, lists, random picks and gem prices
 * from them. Initialize fills _data from the package or through the online loader, then parses it,
 * announces it and reports completion, so lookups have to wait for that. Most lookups go through a
 * few templates that scan a table in order and take the first match. A custom candy's id carries
 * the data its rows are built from on first lookup, which is why some lookups are not const.
 */
#include "game/definitions/Definitions.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/prices/EventResourceClaimed.h"
#include "framework/random/ListExtensions.h"
#include "framework/random/WeightedRandom.h"
#include "game/definitions/DefinitionsOnlineLoader.h"
#include "game/economy/PlayerController.h"
#include "game/economy/candy/CustomCandyData.h"
#include "game/save/SaveData.h"
#include "host/core/Lists.h"
#include "host/core/Logger.h"

namespace grellan {

namespace {

constexpr float CustomCandyCraftTime = 600;

// Returns the first row whose column equals the key. The query name goes into the error, which
// then reads like "DefinitionsManager.GetJobDefinition(abc)".
template <class Row>
const Row& RowByKey(const auto& table, std::string Row::*column, std::string_view key, std::string_view query)
{
    if (const Row* row = FindBy(table, column, key))
        return *row;
    throw Error("DefinitionsManager.{}({})", query, key);
}

// Points into the vector itself, so the result would dangle if the table grew afterwards.
template <class Row>
const Row* FirstRow(const std::vector<Row>& table, const auto& matches)
{
    const auto found = std::ranges::find_if(table, matches);
    return found == table.end() ? nullptr : &*found;
}

template <class Row>
std::vector<const Row*> RowsWhere(const std::vector<Row>& table, const auto& matches)
{
    std::vector<const Row*> rows;
    for (const Row& row : table) {
        if (matches(row))
            rows.push_back(&row);
    }
    return rows;
}

// The lookup comes in as a member pointer, so one loop serves both resources and products. It also
// registers candies that have no rows yet, such as those of a freshly loaded save. An id saved in
// two buildings is listed twice.
template <class Row>
std::vector<const Row*> SavedCustomCandies(Definitions& definitions,
                                           const Row& (Definitions::*lookUp)(std::string_view))
{
    std::vector<const Row*> rows;
    for (const auto& building : App::CurrentSaveData().Buildings) {
        for (const std::string& id : building->BuildingSave.CustomCandies)
            rows.push_back(&(definitions.*lookUp)(id));
    }
    return rows;
}

// States the recipe twice, in the three input columns and in InputPriceList, so a change to it
// must touch both. The candy needs at least three ingredients.
ProductDefinition ProductRowOf(const CustomCandyData& candy)
{
    ProductDefinition row;
    row.ProductId = candy.ToString();
    row.CoinValue = candy.GetCoinValue();
    row.XpValue = candy.GetXpValue();
    row.BuildingId = candy.Building;
    row.CraftTime = CustomCandyCraftTime;
    row.InputResource1Id = candy.Ingredients[0];
    row.InputResource2Id = candy.Ingredients[1];
    row.InputResource3Id = candy.Ingredients[2];
    row.ProductAmount = row.InputResource1Amount = row.InputResource2Amount = row.InputResource3Amount = 1;
    for (const std::string& ingredient : candy.Ingredients)
        row.InputPriceList.Add({ingredient, 1});
    return row;
}

// Storage is set for each custom candy, so HasStorageResource counts it as taking room.
ResourceDefinition ResourceRowOf(const CustomCandyData& candy)
{
    ResourceDefinition row;
    row.Id = candy.ToString();
    row.Name = candy.Name.empty() ? CustomCandyData::DefaultName : candy.Name;
    row.Storage = true;
    return row;
}

} // namespace

void Definitions::Initialize(CompletionCallback onComplete, FailureCallback onFailed)
{
    // The last step of both loading paths. Parsing comes before the event, so its listeners find
    // parsed tables, and completion is reported last. The callback is captured by copy because the
    // loader may run this after Initialize has returned.
    const auto finish = [this, onComplete] {
        _data.Parse();
        GameEvents::DefinitionsLoaded();
        onComplete();
    };
    // The loader receives finish as its completion callback, so this path returns without running
    // it here or reading the package.
    if (LoadDefinitionsOnline)
        return Object().AddComponent<DefinitionsOnlineLoader>()->LoadDefinitions({this, finish}, onFailed, _data);
    _data.ReadPackaged();
    finish();
}

const ResourceDefinition& Definitions::GetResourceDefinition(std::string_view resource)
{
    // The row of a custom candy may not exist yet, so it is registered before the lookup.
    if (CustomCandyData::IsStringCustomCandy(resource))
        RegisterCustomCandyFromString(resource);
    return _data.Resource(resource);
}

const ProductDefinition& Definitions::GetProductDefinition(std::string_view id)
{
    // Custom products live in a deque of their own, so the id decides which table is searched.
    // This also keeps them out of GetOutputForBuilding and GetAutomaticOutputForBuilding, which
    // read only _data.Products.
    if (!CustomCandyData::IsStringCustomCandy(id))
        return RowByKey(_data.Products, &ProductDefinition::ProductId, id, "GetProductDefinition");
    RegisterCustomCandyFromString(id);
    return RowByKey(_customProducts, &ProductDefinition::ProductId, id, "GetProductDefinition");
}

const SkinDefinition& Definitions::GetSkinDefinition(std::string_view id) const
{
    return RowByKey(_data.Skins, &SkinDefinition::Id, id, "GetSkinDefinition");
}

const OfferDefinition& Definitions::GetOfferDefinition(std::string_view id) const
{
    return RowByKey(_data.Offers, &OfferDefinition::Id, id, "GetOfferDefinition");
}

const OfferDefinition& Definitions::GetOfferDefinitionForProductId(std::string_view productId) const
{
    return RowByKey(_data.Offers, &OfferDefinition::ProductId, productId, "GetOfferDefinitionForProductId");
}

const BuildingDefinition& Definitions::GetBuildingDefinition(std::string_view id) const
{
    return RowByKey(_data.Buildings, &BuildingDefinition::Id, id, "GetBuildingDefinitionFromId");
}

const JobDefinition& Definitions::GetJobDefinition(std::string_view id) const
{
    return RowByKey(_data.Jobs, &JobDefinition::Id, id, "GetJobDefinition");
}

const CharacterDefinition& Definitions::GetCharacterDefinition(std::string_view characterId) const
{
    return RowByKey(_data.Characters, &CharacterDefinition::Id, characterId, "GetCharacterDefinition");
}

const BlockerDefinition& Definitions::GetBlockerDefinition(std::string_view blockerId) const
{
    return RowByKey(_data.Blockers, &BlockerDefinition::Id, blockerId, "GetBlockerDefinition");
}

const CityPartDefinition& Definitions::GetCityPartDefinition(std::string_view cityPartId) const
{
    return RowByKey(_data.CityParts, &CityPartDefinition::Id, cityPartId, "GetCityPartDefinition");
}

const VariableDefinition& Definitions::GetVariableDefinition(std::string_view id) const
{
    return RowByKey(_data.Variables, &VariableDefinition::Id, id, "GetVariableDefinition");
}

const HeartRewardDefinition& Definitions::GetHeartReward(std::string_view id) const
{
    return RowByKey(_data.HeartRewards, &HeartRewardDefinition::Id, id, "GetHeartReward");
}

const BuildingUpgradeDefinition* Definitions::GetBuildingUpgradeDefinition(std::string_view buildingId, int level) const
{
    return FirstRow(_data.BuildingUpgrades,
                    [&](const auto& row) { return row.BuildingId == buildingId && row.Level == level; });
}

const CharacterMilestonesDefinition* Definitions::GetCharacterMilestoneDefinition(std::string_view characterId,
                                                                                  int milestoneValue) const
{
    return FirstRow(_data.CharacterMilestones, [&](const auto& row) {
        return row.CharacterId == characterId && row.MilestoneValue == milestoneValue;
    });
}

const CityPartMilestonesDefinition* Definitions::GetCityPartMilestoneDefinition(std::string_view cityPartId,
                                                                                int milestoneValue) const
{
    // Only the exact value matches: with milestones at 10 and 20, asking for 15 gives null.
    return FirstRow(_data.CityPartMilestones, [&](const auto& row) {
        return row.CityPartId == cityPartId && row.MilestoneHappiness == milestoneValue;
    });
}

const ProductDefinition* Definitions::GetAutomaticOutputForBuilding(const BuildingDefinition& building) const
{
    // The first product in table order counts as the automatic one, so row order matters for a
    // building with several.
    const auto* product = FindBy(_data.Products, &ProductDefinition::BuildingId, building.Id);
    if (!product)
        Logger::Error("Missing default automatic output product for building " + building.Id);
    return product;
}

const PlayerLevelDefinition& Definitions::GetPlayerLevelDefinition(int playerLevel) const
{
    const auto* row = FindBy(_data.PlayerLevels, &PlayerLevelDefinition::Level, playerLevel);
    // The empty row is a member rather than a temporary, so the returned reference stays valid.
    return row ? *row : _emptyLevel;
}

int Definitions::GetTopPlayerLevel() const
{
    std::vector<int> levels;
    for (const auto& row : _data.PlayerLevels)
        levels.push_back(row.Level);
    // Sorting lets one pass find the gap: levels 1, 2, 3, 5 stop at 5, since 5 > 3 + 1, and give
    // 3. Duplicates do not disturb the count, and an empty table gives 1.
    std::ranges::sort(levels);
    int top = 1;
    for (const int level : levels) {
        if (level > top + 1)
            break;
        top = std::max(top, level);
    }
    return top;
}

std::vector<const ProductDefinition*> Definitions::GetOutputForBuilding(const BuildingDefinition& building) const
{
    return RowsWhere(_data.Products, [&](const auto& row) { return row.BuildingId == building.Id; });
}

std::vector<const CharacterMilestonesDefinition*>
Definitions::GetAllCharacterMilestoneDefinitions(std::string_view characterId) const
{
    auto rows = RowsWhere(_data.CharacterMilestones, [&](const auto& row) { return row.CharacterId == characterId; });
    // A stable sort, so milestones of equal value keep their table order.
    std::ranges::stable_sort(rows, {}, &CharacterMilestonesDefinition::MilestoneValue);
    return rows;
}

std::vector<const CityPartMilestonesDefinition*>
Definitions::GetCityPartMilestoneDefinitions(std::string_view cityPartId) const
{
    return RowsWhere(_data.CityPartMilestones, [&](const auto& row) { return row.CityPartId == cityPartId; });
}

const HeartRewardDefinition& Definitions::GetRandomHeartReward() const
{
    return ListExtensions::Random(_data.HeartRewards);
}

const VendorQuestDefinition& Definitions::GetVendorQuest(std::string_view type) const
{
    const int level = App::Player().GetCurrentLevel();
    // Both ends of the level range count: a quest for levels 5 to 8 fits a player at 5 and at 8.
    const auto quests = RowsWhere(_data.VendorQuests, [&](const auto& row) {
        return row.Condition == type && row.LevelStart <= level && level <= row.LevelEnd;
    });
    if (quests.empty())
        Logger::Error(
            fmt::format("Olvek to si ako spravil tie definicie! pre level {} nemam ziadne vendor questy!", level));
    return *ListExtensions::Random(quests);
}

const VendorFinalRewardDefinition& Definitions::GetVendorFinalReward() const
{
    // Filled in step, so that a row and its weight share the same index.
    std::vector<const VendorFinalRewardDefinition*> rows;
    std::vector<int> weights;
    for (const VendorFinalRewardDefinition& row : _data.VendorFinalRewards) {
        rows.push_back(&row);
        weights.push_back(row.Weight);
    }
    return *WeightedRandom::Get(rows, weights);
}

int Definitions::GetSpeedupGemCost(int secondsRemaining) const
{
    // The first step long enough sets the price, so the smallest fitting one wins only if the rows
    // rise by ParamInt. With steps of 60 and 300, 61 seconds cost what the 300 row says. When no
    // step is long enough the result is 0.
    const auto* step = FirstRow(_data.GemCost, [&](const auto& row) {
        return row.Id == GemCostDefinition::SPEEDUP_COST && row.ParamInt >= secondsRemaining;
    });
    return step ? step->GemCost : 0;
}

int Definitions::GetMissingResourceGemCost(const Price& missing)
{
    // Saturates, so a huge amount stays at the limit of int instead of wrapping round to a small
    // or negative price. The lookup may register a custom candy, hence no const.
    return SaturatingMultiply(missing.Amount, GetResourceDefinition(missing.Resource).GemCost);
}

int Definitions::GetMissingResourceGemCost(const PriceList& missing)
{
    // Each price is multiplied first and then added, both with saturation; an empty list costs 0.
    int gems = 0;
    for (const Price& price : missing)
        gems = SaturatingAdd(gems, GetMissingResourceGemCost(price));
    return gems;
}

// Adds a product row and a resource row without looking for earlier ones, so a second call with
// the same candy grows both deques again.
void Definitions::RegisterCustomCandy(const CustomCandyData& candy)
{
    _customProducts.push_back(ProductRowOf(candy));
    // emplace_back returns the element stored in the deque, so _data is handed the lasting row and
    // not the temporary.
    _data.AddResource(_customResources.emplace_back(ResourceRowOf(candy)));
}

void Definitions::RegisterCustomCandyFromString(std::string_view customCandyDataBatch)
{
    // The resource row stands as the sign for both, since the two are registered together. Their
    // key is the candy's ToString(), so finding them again relies on that giving back the text the
    // candy was read from.
    if (!_data.FindResource(customCandyDataBatch))
        RegisterCustomCandy(CustomCandyData(customCandyDataBatch));
}

std::vector<const ResourceDefinition*> Definitions::GetAllCustomCandyResourceDefinitions()
{
    return SavedCustomCandies(*this, &Definitions::GetResourceDefinition);
}

std::vector<const ProductDefinition*> Definitions::GetAllCustomCandyProductDefinitions()
{
    return SavedCustomCandies(*this, &Definitions::GetProductDefinition);
}

Definitions& App::Definitions()
{
    // Inside App the bare name means this method, so the class needs its namespace in front.
    return Get<grellan::Definitions>();
}

bool EventResourceClaimed::HasStorageResource() const
{
    const auto takesRoom = [](const Price& price) {
        return App::Definitions().GetResourceDefinition(price.Resource).Storage;
    };
    // One price whose resource has Storage set is enough; an empty list gives false.
    return std::ranges::any_of(PriceList, takesRoom);
}

} // namespace grellan
