#pragma once

#include "game/save/records/VendorQuestSave.h"

namespace grellan {

// The vendor's current day.
struct VendorSave {
    bool IsFinalRewardClaimed = false;
    // In ticks of the local clock.
    std::int64_t StartDateTime = 0;
    std::string FinalRewardDefId;
    Price FinalReward;
    std::vector<std::shared_ptr<VendorQuestSave>> Quests;
    FIELDS(IsFinalRewardClaimed, StartDateTime, FinalRewardDefId, FinalReward, Quests);
};

} // namespace grellan
