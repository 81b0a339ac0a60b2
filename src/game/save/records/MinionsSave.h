#pragma once

#include "game/save/records/MinionSave.h"

namespace grellan {

// The minions, in the order they were hired.
struct MinionsSave {
    int NextMinionId = 0;
    std::vector<std::shared_ptr<MinionSave>> Minions;
    FIELDS(NextMinionId, Minions);
};

} // namespace grellan
