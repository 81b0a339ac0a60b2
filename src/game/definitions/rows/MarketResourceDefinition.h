#pragma once

#include "game/definitions/IDefinition.h"

namespace grellan {

struct ResourceDefinition;

// An item that one slot of the market may offer.
struct MarketResourceDefinition : IDefinition {
    static constexpr std::string_view Sheet = "Market";

    // Never 0, which marks an empty slot.
    int Id = 0;
    int Slot = 0;
    std::string Resource;
    int ResourceAmount = 0;
    std::string CostResource;
    int CostAmount = 0;
    int LevelFrom = 0;
    // 0 for no upper bound.
    int LevelTo = 0;
    FIELDS(Id, Slot, Resource, ResourceAmount, CostResource, CostAmount, LevelFrom, LevelTo);

    const grellan::ResourceDefinition* ResourceDefinition = nullptr;
    const grellan::ResourceDefinition* CostResourceDefinition = nullptr;

    Price Goods() const { return {Resource, ResourceAmount}; }
    Price Cost() const { return {CostResource, CostAmount}; }
    bool IsOfferedAt(int level) const { return LevelFrom <= level && (LevelTo == 0 || level <= LevelTo); }

    void Parse(const DefinitionsData& data) override;
};

} // namespace grellan
