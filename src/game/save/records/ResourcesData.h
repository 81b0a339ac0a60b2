#pragma once

#include "framework/prices/Price.h"

namespace grellan {

// What the player holds, as two parallel lists in the order in which it was first held.
struct ResourcesData {
    std::vector<std::string> Keys;
    std::vector<int> Amounts;
    FIELDS(Keys, Amounts);

    // Nothing for an id that was never held.
    std::optional<int> FindAmount(std::string_view resource) const;
    // The amount stays between 0 and the largest int.
    void ChangeAmount(std::string_view resource, int change);
    // The factory product held most. Nothing when no id is listed; ("", -1) when none of them is a product.
    std::optional<Price> GetHighestCountProduct() const;

    void AfterRead() const;
};

} // namespace grellan
