#pragma once

#include "game/save/records/JobSave.h"

namespace grellan {

// The player's history with one of the townspeople.
struct CityCharacterSave {
    std::string CharacterId;
    int MilestonesCompleted = 0;
    int JobsCompleted = 0;
    std::shared_ptr<grellan::JobSave> JobSave;
    int Hearts = 0;
    // When the next heart reward is due.
    std::int64_t HeartsRewardUtcTick = 0;
    std::string HeartRewardId;
    bool IsHeartRewardReadyToClaim = false;
    FIELDS(CharacterId, MilestonesCompleted, JobsCompleted, JobSave, Hearts, HeartsRewardUtcTick, HeartRewardId,
           IsHeartRewardReadyToClaim);

    // Play only ever counts up from 0.
    void AfterRead() const
    {
        if (MilestonesCompleted < 0 || JobsCompleted < 0 || Hearts < 0)
            throw Error("{} has {} milestones, {} jobs and {} hearts", CharacterId, MilestonesCompleted, JobsCompleted,
                        Hearts);
    }
};

} // namespace grellan
