#pragma once

#include "game/definitions/IDefinition.h"

namespace grellan {

// A pattern from which one of the vendor's daily quests is drawn.
struct VendorQuestDefinition : IDefinition {
    static constexpr std::string_view Sheet = "VendorQuests";

    std::string Id;
    std::string Condition;
    int LevelStart = 0, LevelEnd = 0;
    int Amount = 0;
    int CoinValue = 0;
    int AmountMax = 0;
    float RewardCoef = 0;
    int ConditionsCount = 0;
    FIELDS(Id, Condition, LevelStart, LevelEnd, Amount, CoinValue, AmountMax, RewardCoef, ConditionsCount);
};

} // namespace grellan
