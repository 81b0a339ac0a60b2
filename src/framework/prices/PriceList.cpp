/*
 * Merges prices so that each resource has one entry.
 */
#include "framework/prices/PriceList.h"

#include "host/core/Lists.h"

namespace grellan {

PriceList::PriceList(const std::vector<Price>& prices)
{
    for (const Price& price : prices)
        Add(price);
}

void PriceList::Add(const Price& price)
{
    if (price.Amount == 0 || price.Resource.empty())
        return;
    // Gold 5 and then gold 3 leave one entry of 8; a sum too large for int stops at the limit.
    if (Price* entry = FindBy(_prices, &Price::Resource, price.Resource))
        entry->Amount = SaturatingAdd(entry->Amount, price.Amount);
    else
        _prices.push_back(price);
}

const Price* PriceList::Find(std::string_view resource) const
{
    // Points into _prices, so a later Add can invalidate it.
    return FindBy(_prices, &Price::Resource, resource);
}

} // namespace grellan
