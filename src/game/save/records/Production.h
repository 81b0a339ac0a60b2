#pragma once

#include "framework/time/TimeTask.h"
#include "game/save/records/ProductSave.h"

namespace grellan {

// One production slot of a building.
struct Production {
    bool Empty = true;
    ProductSave Product;
    std::shared_ptr<TimeTask> Task;
    FIELDS(Empty, Product, Task);
};

} // namespace grellan
