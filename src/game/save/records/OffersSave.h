#pragma once

#include "game/save/records/OfferSave.h"

namespace grellan {

// Every offer generated so far, bought or not.
struct OffersSave {
    std::vector<std::shared_ptr<OfferSave>> ActiveOffers;
    FIELDS(ActiveOffers);

    std::shared_ptr<OfferSave> GetOfferById(std::string_view id) const;
    // Whether an offer that has not been bought is running.
    bool isThereOffer() const;
    // Seconds until the first of those ends; 0 when none has an end.
    int timerToNearestOffer() const;
};

} // namespace grellan
