#pragma once

#include "game/definitions/IDefinition.h"

namespace grellan {

struct ResourceDefinition;

// The level and price of a minion; the n-th row is the n-th minion.
struct MinionUnlockDefinition : IDefinition {
    static constexpr std::string_view Sheet = "MinionUnlocks";

    int Id = 0;
    int LevelUnlockAt = 0;
    std::string CostResource;
    int CostAmount = 0;
    FIELDS(Id, LevelUnlockAt, CostResource, CostAmount);

    const ResourceDefinition* CostDefinition = nullptr;

    void Parse(const DefinitionsData& data) override;
};

} // namespace grellan
