/*
 * A plain row with an id and a text, an integer and a float side by side, which derives nothing
 * from its cells.
 */
#pragma once

#include "game/definitions/IDefinition.h"

namespace grellan {

// A named tuning value.
struct VariableDefinition : IDefinition {
    static constexpr std::string_view Sheet = "Variables";

    std::string Id;
    std::string StringValue;
    int IntValue = 0;
    float FloatValue = 0;
    FIELDS(Id, StringValue, IntValue, FloatValue);
};

} // namespace grellan
