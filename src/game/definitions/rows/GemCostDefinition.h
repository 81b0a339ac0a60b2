#pragma once

#include "game/definitions/IDefinition.h"

namespace grellan {

// A step of a price scale in gems.
struct GemCostDefinition : IDefinition {
    static constexpr std::string_view Sheet = "GemCosts";
    static constexpr std::string_view SPEEDUP_COST = "Speedup";

    std::string Id;
    // For a speed-up, the most seconds left that this price covers.
    std::string Param;
    int GemCost = 0;
    FIELDS(Id, Param, GemCost);

    int ParamInt = 0;

    void Parse(const DefinitionsData&) override { ParamInt = IntegerOrZero(Param); }
};

} // namespace grellan
