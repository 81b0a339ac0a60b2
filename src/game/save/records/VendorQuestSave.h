#pragma once

#include "framework/prices/Price.h"

namespace grellan {

// One of the vendor's quests of the day.
struct VendorQuestSave {
    bool IsCompleted = false;
    std::string QuestId;
    std::vector<Price> Conditions;
    int CoinReward = 0;
    FIELDS(IsCompleted, QuestId, Conditions, CoinReward);
};

} // namespace grellan
