/*
 * Describes a blocker by its type and a single removal cost, which Parse turns into a price and a
 * link to the resource row.
 */
#pragma once

#include "game/definitions/IDefinition.h"

namespace grellan {

struct ResourceDefinition;

// What it takes to clear one obstacle off the land.
struct BlockerDefinition : IDefinition {
    static constexpr std::string_view Sheet = "Blockers";
    static constexpr std::string_view TYPE_PRIMARY = "Primary";
    static constexpr std::string_view TYPE_SECONDARY = "Secondary";

    std::string Id;
    std::string Type;
    std::string RemoveCost1Id;
    int RemoveCost1Amount = 0;
    FIELDS(Id, Type, RemoveCost1Id, RemoveCost1Amount);

    Price RemoveCost;
    // Null until Parse; then it points at a row owned elsewhere, usually in DefinitionsData.
    const ResourceDefinition* RemoveCostDefinition = nullptr;

    bool IsPrimary() const { return Type == TYPE_PRIMARY; }

    void Parse(const DefinitionsData& data) override;
};

} // namespace grellan
