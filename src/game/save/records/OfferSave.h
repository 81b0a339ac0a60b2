#pragma once

#include "host/data/Fields.h"

namespace grellan {

// An offer that has been put on sale.
struct OfferSave {
    std::string Id;
    // An OLE date of the local clock.
    double End = 0;
    bool Purchased = false;
    FIELDS(Id, End, Purchased);
};

} // namespace grellan
