/*
 * Holds the rows of the game's tables in plain vectors and finds resource and market rows by id
 * through maps of pointers into them. A load clears the tables, fills them and then parses them,
 * with ForEachTable carrying a step over all the tables. After Parse a vector must not grow or be
 * reordered, as the maps and the pointers stored in other rows would no longer lead to the right
 * rows.
 */
#pragma once

#include "game/definitions/rows/BlockerDefinition.h"
#include "game/definitions/rows/BuildingDefinition.h"
#include "game/definitions/rows/BuildingUpgradeDefinition.h"
#include "game/definitions/rows/CharacterDefinition.h"
#include "game/definitions/rows/CharacterMilestonesDefinition.h"
#include "game/definitions/rows/CityPartDefinition.h"
#include "game/definitions/rows/CityPartMilestonesDefinition.h"
#include "game/definitions/rows/GemCostDefinition.h"
#include "game/definitions/rows/HeartRewardDefinition.h"
#include "game/definitions/rows/JobDefinition.h"
#include "game/definitions/rows/MarketResourceDefinition.h"
#include "game/definitions/rows/MinionChatDefinition.h"
#include "game/definitions/rows/MinionUnlockDefinition.h"
#include "game/definitions/rows/OfferDefinition.h"
#include "game/definitions/rows/PlayerLevelDefinition.h"
#include "game/definitions/rows/ProductDefinition.h"
#include "game/definitions/rows/ResourceDefinition.h"
#include "game/definitions/rows/SkinDefinition.h"
#include "game/definitions/rows/StartDefinition.h"
#include "game/definitions/rows/TutorialDefinition.h"
#include "game/definitions/rows/VariableDefinition.h"
#include "game/definitions/rows/VendorFinalRewardDefinition.h"
#include "game/definitions/rows/VendorQuestDefinition.h"

#include <map>

namespace grellan {

// The rows of all the tables. Once parsed they stay where they are, so a reference to one holds for the whole run.
class DefinitionsData {
public:
    DefinitionsData() = default;
    // A copy would get rows of its own, but its maps would still point at the rows of the
    // original.
    DefinitionsData(const DefinitionsData&) = delete;
    DefinitionsData& operator=(const DefinitionsData&) = delete;

    std::vector<BuildingDefinition> Buildings;
    std::vector<BuildingUpgradeDefinition> BuildingUpgrades;
    std::vector<ResourceDefinition> Resources;
    std::vector<SkinDefinition> Skins;
    std::vector<OfferDefinition> Offers;
    std::vector<ProductDefinition> Products;
    std::vector<JobDefinition> Jobs;
    std::vector<PlayerLevelDefinition> PlayerLevels;
    std::vector<StartDefinition> Starts;
    std::vector<MarketResourceDefinition> MarketResources;
    std::vector<MinionChatDefinition> MinionChats;
    std::vector<MinionUnlockDefinition> MinionUnlocks;
    std::vector<CharacterDefinition> Characters;
    std::vector<CharacterMilestonesDefinition> CharacterMilestones;
    std::vector<CityPartDefinition> CityParts;
    std::vector<CityPartMilestonesDefinition> CityPartMilestones;
    std::vector<BlockerDefinition> Blockers;
    std::vector<TutorialDefinition> Tutorials;
    std::vector<GemCostDefinition> GemCost;
    std::vector<VariableDefinition> Variables;
    std::vector<HeartRewardDefinition> HeartRewards;
    std::vector<VendorQuestDefinition> VendorQuests;
    std::vector<VendorFinalRewardDefinition> VendorFinalRewards;

    // Visits (the table's name, its rows) for every table, in the order above.
    void ForEachTable(const auto& visit)
    {
        // Row is deduced from each vector, which gives the visitor the Sheet name of that row
        // type. The comma fold visits from left to right.
        const auto each = [&]<class... Row>(std::vector<Row>&... tables) { (visit(Row::Sheet, tables), ...); };
        // A new table must join this list, or it is neither cleared, read from the package nor
        // parsed. The online loader has a list of names of its own, AllSheets, to extend as well.
        each(Buildings, BuildingUpgrades, Resources, Skins, Offers, Products, Jobs, PlayerLevels, Starts,
             MarketResources, MinionChats, MinionUnlocks, Characters, CharacterMilestones, CityParts,
             CityPartMilestones, Blockers, Tutorials, GemCost, Variables, HeartRewards, VendorQuests,
             VendorFinalRewards);
    }

    // Loading
    void Clear();
    // Begins with Clear and leaves the rows unparsed, so Parse must follow. A missing table throws
    // when the ones before it are already filled.
    void ReadPackaged();
    void Parse();

    // Resource rows, custom candy included. An added row replaces one of the same id, and must outlive this.
    const ResourceDefinition* FindResource(std::string_view id) const;
    // Throws on an unknown id, where FindResource gives null.
    const ResourceDefinition& Resource(std::string_view id) const;
    void AddResource(const ResourceDefinition& row);

    // Market rows by id, and by slot number those on offer at the level of the last ParseMarketSlots.
    using MarketSlotRows = std::map<int, std::vector<const MarketResourceDefinition*>>;
    const MarketResourceDefinition& MarketResource(int id) const;
    const MarketSlotRows& MarketSlots() const { return _marketSlots; }
    // The lists do not follow the level by themselves: a row for levels 5 to 8 stays listed at
    // level 9 until this runs again.
    void ParseMarketSlots();

private:
    // With std::less<> a string_view can be looked up without building a string from it.
    std::map<std::string, const ResourceDefinition*, std::less<>> _resourceDefinitions;
    MarketSlotRows _marketSlots;
    std::map<int, const MarketResourceDefinition*> _marketResources;
};

} // namespace grellan
