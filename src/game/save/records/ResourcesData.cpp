/*
 * Keeps the player's stock in two lists where one index joins an id with its amount, so an
 * addition must grow both. An id stays listed even when its amount falls to 0.
 */
#include "game/save/records/ResourcesData.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "host/core/Lists.h"

namespace grellan {

std::optional<int> ResourcesData::FindAmount(std::string_view resource) const
{
    const int index = IndexOf(Keys, resource);
    return index < 0 ? std::nullopt : std::optional(Amounts[index]);
}

void ResourcesData::ChangeAmount(std::string_view resource, int change)
{
    if (!Contains(Keys, resource)) {
        Keys.emplace_back(resource);
        Amounts.push_back(0);
    }
    int& amount = Amounts[IndexOf(Keys, resource)];
    // Holding 3 and changing by -5 gives 0.
    amount = std::max(0, SaturatingAdd(amount, change));
}

std::optional<Price> ResourcesData::GetHighestCountProduct() const
{
    if (Amounts.empty())
        return std::nullopt;
    // Starting from -1 lets a product with amount 0 win; between equal amounts the one listed
    // first stays.
    Price highest("", -1);
    for (int i = 0; i < Count(Keys); ++i) {
        const bool isProduct =
            App::Definitions().GetResourceDefinition(Keys[i]).ResourceType == Constants::ResourceTypeProduct;
        if (isProduct && Amounts[i] > highest.Amount)
            highest = {Keys[i], Amounts[i]};
    }
    return highest;
}

void ResourcesData::AfterRead() const
{
    // With fewer amounts than keys, FindAmount could read past the end of Amounts.
    if (Keys.size() != Amounts.size())
        throw Error("{} resources have {} amounts", Keys.size(), Amounts.size());
    if (std::ranges::any_of(Amounts, [](int amount) { return amount < 0; }))
        throw Error("a resource has a negative amount");
}

} // namespace grellan
