#pragma once

#include "host/data/Fields.h"

namespace grellan {

// The bees that fly about the town.
struct BeesSave {
    int Count = 0;
    std::int64_t LastSpawnTimeUtcTick = 0;
    FIELDS(Count, LastSpawnTimeUtcTick);
};

} // namespace grellan
