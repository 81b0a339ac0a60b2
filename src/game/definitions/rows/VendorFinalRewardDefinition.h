#pragma once

#include "game/definitions/IDefinition.h"

namespace grellan {

// A gift for finishing all of a day's vendor quests.
struct VendorFinalRewardDefinition : IDefinition {
    static constexpr std::string_view Sheet = "VendorFinalRewards";

    std::string Id;
    int Weight = 0;
    std::string RewardId;
    int RewardAmount = 0;
    FIELDS(Id, Weight, RewardId, RewardAmount);

    Price Reward;

    void Parse(const DefinitionsData&) override { Reward = {RewardId, RewardAmount}; }
};

} // namespace grellan
