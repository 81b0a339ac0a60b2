#pragma once

#include "framework/prices/Price.h"

namespace grellan {

// Prices with one entry per resource, in the order in which the resources were first added.
class PriceList {
public:
    PriceList() = default;
    PriceList(const Price& price) { Add(price); }
    PriceList(const std::vector<Price>& prices);

    // A price without a resource or an amount is ignored. An entry stays even when its sum comes to 0.
    void Add(const Price& price);

    const std::vector<Price>& Prices() const { return _prices; }
    const Price* Find(std::string_view resource) const;
    auto begin() const { return _prices.begin(); }
    auto end() const { return _prices.end(); }

private:
    std::vector<Price> _prices;
};

} // namespace grellan
