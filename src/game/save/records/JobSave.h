#pragma once

#include "framework/prices/Price.h"

namespace grellan {

// An order: what is asked for and what it pays.
struct JobSave {
    std::string DefId;
    bool IsCompleted = false;
    std::vector<Price> Conditions;
    std::vector<Price> Rewards;
    FIELDS(DefId, IsCompleted, Conditions, Rewards);
};

} // namespace grellan
