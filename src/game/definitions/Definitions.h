#pragma once

#include "framework/startup/AppExtension.h"
#include "game/definitions/Constants.h"
#include "game/definitions/DefinitionsData.h"

#include <deque>

namespace grellan {

struct CustomCandyData;

// Loads the tables at start-up and answers every question about them. Rows stay valid for the whole run.
class Definitions : public AppExtension {
    CLASS(Definitions, AppExtension);

public:
    // For development: take the tables from the export server instead of the package.
    bool LoadDefinitionsOnline = false;
    FIELDS(LoadDefinitionsOnline);

    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;

    DefinitionsData& GetDefinitions() { return _data; }

    // Rows by key. A missing row is an error that names the key.
    const ResourceDefinition& GetResourceDefinition(std::string_view resource);
    const ResourceDefinition& GemDefinition() { return GetResourceDefinition(Constants::Gem); }
    const ResourceDefinition& CoinDefinition() { return GetResourceDefinition(Constants::Coin); }
    const ProductDefinition& GetProductDefinition(std::string_view id);
    const SkinDefinition& GetSkinDefinition(std::string_view id) const;
    const OfferDefinition& GetOfferDefinition(std::string_view id) const;
    const OfferDefinition& GetOfferDefinitionForProductId(std::string_view productId) const;
    const BuildingDefinition& GetBuildingDefinition(std::string_view id) const;
    const JobDefinition& GetJobDefinition(std::string_view id) const;
    const CharacterDefinition& GetCharacterDefinition(std::string_view characterId) const;
    const BlockerDefinition& GetBlockerDefinition(std::string_view blockerId) const;
    const CityPartDefinition& GetCityPartDefinition(std::string_view cityPartId) const;
    const VariableDefinition& GetVariableDefinition(std::string_view id) const;
    const HeartRewardDefinition& GetHeartReward(std::string_view id) const;
    float GetBucketRefreshTime() const { return GetVariableDefinition(Constants::BucketRefresh).FloatValue; }

    // Rows that may not exist: null, or for a level an empty row.
    const BuildingUpgradeDefinition* GetBuildingUpgradeDefinition(std::string_view buildingId, int level) const;
    const CharacterMilestonesDefinition* GetCharacterMilestoneDefinition(std::string_view characterId,
                                                                         int milestoneValue) const;
    const CityPartMilestonesDefinition* GetCityPartMilestoneDefinition(std::string_view cityPartId,
                                                                       int milestoneValue) const;
    const ProductDefinition* GetAutomaticOutputForBuilding(const BuildingDefinition& building) const;
    const PlayerLevelDefinition& GetPlayerLevelDefinition(int playerLevel) const;
    // The first level, counting up from 1, that no row follows: levels past a gap in the table cannot be reached.
    int GetTopPlayerLevel() const;

    // Lists in table order, except that a character's milestones come by the jobs they take.
    std::vector<const ProductDefinition*> GetOutputForBuilding(const BuildingDefinition& building) const;
    std::vector<const CharacterMilestonesDefinition*>
    GetAllCharacterMilestoneDefinitions(std::string_view characterId) const;
    std::vector<const CityPartMilestonesDefinition*> GetCityPartMilestoneDefinitions(std::string_view cityPartId) const;
    const std::vector<OfferDefinition>& GetAllOffers() const { return _data.Offers; }

    // Random picks
    const HeartRewardDefinition& GetRandomHeartReward() const;
    const VendorQuestDefinition& GetVendorQuest(std::string_view type) const;
    const VendorFinalRewardDefinition& GetVendorFinalReward() const;

    // Prices in gems
    int GetSpeedupGemCost(int secondsRemaining) const;
    int GetMissingResourceGemCost(const Price& missing);
    int GetMissingResourceGemCost(const PriceList& missing);

    // A custom candy gets its rows when it is invented, or when its id is first looked up.
    void RegisterCustomCandy(const CustomCandyData& candy);
    void RegisterCustomCandyFromString(std::string_view customCandyDataBatch);

    // The custom candies of the saved buildings
    std::vector<const ResourceDefinition*> GetAllCustomCandyResourceDefinitions();
    std::vector<const ProductDefinition*> GetAllCustomCandyProductDefinitions();

private:
    DefinitionsData _data;
    // Deques, so that the rows stay where they are as more are added.
    std::deque<ProductDefinition> _customProducts;
    std::deque<ResourceDefinition> _customResources;
    const PlayerLevelDefinition _emptyLevel{};
};

} // namespace grellan
