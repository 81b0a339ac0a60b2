#pragma once

#include "game/save/records/JobSave.h"

namespace grellan {

// The heart job: the wait for a visitor, or the visit.
struct CharacterInFactorySave {
    // When the wait began; 0 before it has.
    std::int64_t TriggerTimeStartUtcTick = 0;
    // Empty while nobody visits.
    std::string CharacterId;
    // When the job was accepted; 0 before it is.
    std::int64_t ActivationTimeUtcTick = 0;
    std::shared_ptr<grellan::JobSave> JobSave;
    FIELDS(TriggerTimeStartUtcTick, CharacterId, ActivationTimeUtcTick, JobSave);
};

} // namespace grellan
