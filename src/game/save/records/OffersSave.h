#pragma once

#include "game/save/records/OfferSave.h"

namespace grellan {

// Every offer generated so far, bought or not.
struct OffersSave {
    std::vector<std::shared_ptr<OfferSave>> ActiveOffers;
    FIELDS(ActiveOffers);
};

} // namespace grellan
