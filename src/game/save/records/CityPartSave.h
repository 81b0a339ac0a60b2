#pragma once

#include "host/data/Fields.h"

namespace grellan {

// How many of a street's milestones have been claimed.
struct CityPartSave {
    std::string CityPartId;
    int MilestoneClaimed = 0;
    FIELDS(CityPartId, MilestoneClaimed);
};

} // namespace grellan
