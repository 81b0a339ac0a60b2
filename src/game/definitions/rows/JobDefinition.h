/*
 * Describes an order pattern by its level range, weight, amounts and reward factors. Parse splits
 * the resource column into ids and collects the extra rewards.
 */
#pragma once

#include "game/definitions/IDefinition.h"

namespace grellan {

// A pattern from which the townspeople's orders are drawn.
struct JobDefinition : IDefinition {
    static constexpr std::string_view Sheet = "Jobs";

    std::string Id;
    int LevelFrom = 0, LevelTo = 0;
    bool OneTime = false;
    int Weight = 0;
    std::string ResourceList;
    int ConditionAmountMin = 0, ConditionAmountMax = 0;
    int ValueSumMin = 0, ValueSumMax = 0;
    float RewardXpCoef = 0, RewardCoinCoef = 0;
    std::string ExtraRewardResource1Id;
    int ExtraRewardResource1Amount = 0;
    std::string ExtraRewardResource2Id;
    int ExtraRewardResource2Amount = 0;
    FIELDS(Id, LevelFrom, LevelTo, OneTime, Weight, ResourceList, ConditionAmountMin, ConditionAmountMax, ValueSumMin,
           ValueSumMax, RewardXpCoef, RewardCoinCoef, ExtraRewardResource1Id, ExtraRewardResource1Amount,
           ExtraRewardResource2Id, ExtraRewardResource2Amount);

    std::vector<std::string> Resources;
    std::vector<Price> ExtraRewards;

    void Parse(const DefinitionsData&) override
    {
        // Empty parts are dropped, so "a,,b" gives two ids. The ids are not looked up here, so an
        // unknown one raises no error at this point.
        Resources = CommaList(ResourceList);
        // An extra reward with an id but an amount of 0 is kept.
        ExtraRewards = NamedPrices({{ExtraRewardResource1Id, ExtraRewardResource1Amount},
                                    {ExtraRewardResource2Id, ExtraRewardResource2Amount}});
    }
};

} // namespace grellan
