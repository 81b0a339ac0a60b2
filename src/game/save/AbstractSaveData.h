#pragma once

#include "host/data/Fields.h"

namespace grellan {

// The base of a record that GameSave keeps.
struct AbstractSaveData {
    // When it was last written.
    std::int64_t UtcTick = 0;
    FIELDS(UtcTick);
};

} // namespace grellan
