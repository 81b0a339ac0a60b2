#pragma once

#include "host/core/DateTime.h"
#include "host/data/Fields.h"

namespace grellan {

// An offer that has been put on sale.
struct OfferSave {
    std::string Id;
    // An OLE date of the local clock.
    double End = 0;
    bool Purchased = false;
    FIELDS(Id, End, Purchased);

    // Bought or not, it is still within its time on sale. A record whose row is gone is an error.
    bool IsRunning() const;
    // Negative once the end has passed.
    int SecondsLeft() const;
};

} // namespace grellan
