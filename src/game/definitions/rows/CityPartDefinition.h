/*
 * Describes a street by plain columns alone, so the empty base Parse is enough.
 */
#pragma once

#include "game/definitions/IDefinition.h"

namespace grellan {

// A street.
struct CityPartDefinition : IDefinition {
    static constexpr std::string_view Sheet = "CityPart";

    std::string Id;
    std::string Name;
    int LevelFrom = 0;
    FIELDS(Id, Name, LevelFrom);
};

} // namespace grellan
