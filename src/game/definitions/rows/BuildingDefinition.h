#pragma once

#include "game/definitions/IDefinition.h"

namespace grellan {

// Something that can stand on the grid.
struct BuildingDefinition : IDefinition {
    static constexpr std::string_view Sheet = "Buildings";

    std::string Id;
    std::string PrefabName, PrefabPath;
    std::string DisplayName;
    // The tab of the build menu; empty when it is not for sale.
    std::string UiList;
    // Negative for no limit.
    int Limit = 0;
    bool AutomaticProduction = false;
    // How many harvests it gives; 0 for no end.
    int ProductionAmount = 0;
    // Which window a tap opens.
    std::string Ui;
    bool AllowCustomCandy = false;
    int ProductionSlots = 0, QueueSlots = 0, ShelfSlots = 0;
    std::string ResourceRewardId;
    int ResourceRewardAmount = 0;
    float BuildDuration = 0;
    std::string NextLevel;
    std::string Cost1Id;
    int Cost1Amount = 0;
    std::string Cost2Id;
    int Cost2Amount = 0;
    std::string Cost3Id;
    int Cost3Amount = 0;
    std::string Cost4Id;
    int Cost4Amount = 0;
    FIELDS(Id, PrefabName, PrefabPath, DisplayName, UiList, Limit, AutomaticProduction, ProductionAmount, Ui,
           AllowCustomCandy, ProductionSlots, QueueSlots, ShelfSlots, ResourceRewardId, ResourceRewardAmount,
           BuildDuration, NextLevel, Cost1Id, Cost1Amount, Cost2Id, Cost2Amount, Cost3Id, Cost3Amount, Cost4Id,
           Cost4Amount);

    std::string TemplatePathFull;
    PriceList Cost;
    PriceList Reward;

    void Parse(const DefinitionsData&) override
    {
        TemplatePathFull = PrefabPath + "/" + PrefabName;
        Cost = MergedPrices(
            {{Cost1Id, Cost1Amount}, {Cost2Id, Cost2Amount}, {Cost3Id, Cost3Amount}, {Cost4Id, Cost4Amount}});
        Reward = MergedPrices({{ResourceRewardId, ResourceRewardAmount}});
    }
};

} // namespace grellan
