#pragma once

#include "game/definitions/IDefinition.h"

namespace grellan {

// A step of a street's happiness. A street's first row is its starting point and is never claimed.
struct CityPartMilestonesDefinition : IDefinition {
    static constexpr std::string_view Sheet = "CityPartMilestones";

    std::string Id;
    std::string CityPartId;
    int MilestoneHappiness = 0;
    std::string Reward1Id;
    int Reward1Amount = 0;
    std::string Reward2Id;
    int Reward2Amount = 0;
    std::string Reward3Id;
    int Reward3Amount = 0;
    FIELDS(Id, CityPartId, MilestoneHappiness, Reward1Id, Reward1Amount, Reward2Id, Reward2Amount, Reward3Id,
           Reward3Amount);

    std::vector<Price> Rewards;

    void Parse(const DefinitionsData&) override
    {
        Rewards = NamedPrices({{Reward1Id, Reward1Amount}, {Reward2Id, Reward2Amount}, {Reward3Id, Reward3Amount}});
    }
};

} // namespace grellan
