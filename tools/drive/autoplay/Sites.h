#pragma once

#include "game/definitions/rows/BuildingDefinition.h"
#include "host/core/Math.h"

namespace grellan {

// Where a tidy player would put it: fields side by side, the rest around them with a path between. Nothing when the
// cleared land is full.
std::optional<Vec3> FindSite(const BuildingDefinition& building);

} // namespace grellan
