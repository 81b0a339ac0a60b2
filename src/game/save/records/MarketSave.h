#pragma once

#include "framework/time/TimeTask.h"

namespace grellan {

// What the market offers, and until when.
struct MarketSave {
    bool MarketVisitedAfterRefresh = false;
    std::shared_ptr<TimeTask> MarketButtonRefresh;
    std::shared_ptr<TimeTask> MarketRefresh;
    // Per slot, the id of the row on offer; negated once bought, 0 for nothing.
    std::array<int, 6> Items{};
    FIELDS(MarketVisitedAfterRefresh, MarketButtonRefresh, MarketRefresh, Items);
};

} // namespace grellan
