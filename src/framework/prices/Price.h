#pragma once

#include "host/data/Fields.h"

namespace grellan {

// An amount of one resource: the unit of every cost and reward.
struct Price {
    std::string Resource;
    int Amount = 0;
    FIELDS(Resource, Amount);

    Price GetDeepCopyClone() const { return *this; }
    bool operator==(const Price&) const = default;
};

} // namespace grellan
