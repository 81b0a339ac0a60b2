/*
 * Holds up to two rewards under one id, merged by Parse into a price list.
 */
#pragma once

#include "game/definitions/IDefinition.h"

namespace grellan {

// A gift from a character whose hearts are full.
struct HeartRewardDefinition : IDefinition {
    static constexpr std::string_view Sheet = "HeartRewards";

    std::string Id;
    std::string Reward1Id;
    int Reward1Amount = 0;
    std::string Reward2Id;
    int Reward2Amount = 0;
    FIELDS(Id, Reward1Id, Reward1Amount, Reward2Id, Reward2Amount);

    PriceList Rewards;

    void Parse(const DefinitionsData&) override
    {
        // Two rewards of the same resource become one entry: 2 and 3 hearts give 5.
        Rewards = MergedPrices({{Reward1Id, Reward1Amount}, {Reward2Id, Reward2Amount}});
    }
};

} // namespace grellan
