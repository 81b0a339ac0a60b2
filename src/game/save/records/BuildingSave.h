#pragma once

#include "game/save/records/Production.h"

namespace grellan {

struct BuildingDefinition;

// The lasting state of a placed building.
struct BuildingSave {
    static constexpr int Unlimited = -1;

    int Uid = 0;
    std::string DefId;
    Vec3 Position{0};
    Quat Rotation{0, 0, 0, 0};
    int Level = 0;
    // Completions still allowed, or Unlimited.
    int ProductionLimitLeft = 0;
    std::vector<std::shared_ptr<ProductSave>> Queue;
    std::vector<std::shared_ptr<grellan::Production>> Production;
    std::vector<std::shared_ptr<ProductSave>> Shelf;
    std::shared_ptr<TimeTask> BuildTask;
    bool BuildRewardClaimed = false;
    std::vector<std::string> CustomCandies;
    FIELDS(Uid, DefId, Position, Rotation, Level, ProductionLimitLeft, Queue, Production, Shelf, BuildTask,
           BuildRewardClaimed, CustomCandies);

    // Its construction starts now.
    static BuildingSave GetNewSave(const BuildingDefinition& buildingDefinition, Vec3 position, Quat rotation);

    // Nothing when every slot is busy.
    std::shared_ptr<grellan::Production> GetFirstFreeProductionSave() const;
};

// A slot and a box in short form; no saved game holds either.
struct BuildingSlotSave {
    std::string ProductId;
    int State = 0;
    FIELDS(ProductId, State);
};

struct BoxSave {
    std::string ProductId;
    FIELDS(ProductId);
};

} // namespace grellan
