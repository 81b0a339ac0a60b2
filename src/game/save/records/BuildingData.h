#pragma once

#include "game/save/SceneLink.h"
#include "game/save/records/BuildingSave.h"

namespace grellan {

class BuildingBehaviour;

// A placed building: its lasting state and its link to the scene.
struct BuildingData {
    grellan::BuildingSave BuildingSave;
    SceneLink<grellan::BuildingBehaviour> BuildingBehaviour;
    FIELDS(BuildingSave, BuildingBehaviour);

    // The footprint in tiles, known once the building is in the scene.
    Int3 GridSize{0};
};

} // namespace grellan
