/*
 * Describes a building level with one attribute value and up to four costs, which Parse merges
 * into one price list.
 */
#pragma once

#include "game/definitions/IDefinition.h"

namespace grellan {

// One level of a building, and the price of reaching it.
struct BuildingUpgradeDefinition : IDefinition {
    static constexpr std::string_view Sheet = "BuildingUpgrades";

    std::string Id;
    std::string BuildingId;
    int Level = 0;
    std::string AttributeId;
    int AttributeValue = 0;
    std::string Cost1Id;
    int Cost1Amount = 0;
    std::string Cost2Id;
    int Cost2Amount = 0;
    std::string Cost3Id;
    int Cost3Amount = 0;
    std::string Cost4Id;
    int Cost4Amount = 0;
    FIELDS(Id, BuildingId, Level, AttributeId, AttributeValue, Cost1Id, Cost1Amount, Cost2Id, Cost2Amount, Cost3Id,
           Cost3Amount, Cost4Id, Cost4Amount);

    PriceList Cost;

    void Parse(const DefinitionsData&) override
    {
        // Unused columns drop out and repeated ids add up: wood 5, wood 3 and two blank pairs give
        // a single price of wood 8.
        Cost = MergedPrices(
            {{Cost1Id, Cost1Amount}, {Cost2Id, Cost2Amount}, {Cost3Id, Cost3Amount}, {Cost4Id, Cost4Amount}});
    }
};

} // namespace grellan
