#pragma once

#include "host/data/Fields.h"

namespace grellan {

// One product in a queue, in a slot or on a shelf.
struct ProductSave {
    std::string ProductId;
    FIELDS(ProductId);
};

} // namespace grellan
