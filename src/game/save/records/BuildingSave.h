#pragma once

#include "game/save/records/Production.h"

namespace grellan {

// The lasting state of a placed building.
struct BuildingSave {
    int Uid = 0;
    std::string DefId;
    Vec3 Position{0};
    Quat Rotation{0, 0, 0, 0};
    int Level = 0;
    // Completions still allowed; -1 for no limit.
    int ProductionLimitLeft = 0;
    std::vector<std::shared_ptr<ProductSave>> Queue;
    std::vector<std::shared_ptr<grellan::Production>> Production;
    std::vector<std::shared_ptr<ProductSave>> Shelf;
    std::shared_ptr<TimeTask> BuildTask;
    bool BuildRewardClaimed = false;
    std::vector<std::string> CustomCandies;
    FIELDS(Uid, DefId, Position, Rotation, Level, ProductionLimitLeft, Queue, Production, Shelf, BuildTask,
           BuildRewardClaimed, CustomCandies);
};

} // namespace grellan
