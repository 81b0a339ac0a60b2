/*
 * Returns the list element at the index that PickIndex draws from the matching weights.
 */
#pragma once

#include "host/core/Error.h"

#include <span>
#include <vector>

namespace grellan {

// Picks elements in proportion to their weights.
class WeightedRandom {
public:
    template <class T>
    static T Get(const std::vector<T>& list, const std::vector<int>& weights)
    {
        if (list.empty())
            throw Error("null or empty list is not supported");
        // A single element is returned without a look at its weight, so even 0 will do.
        return list.size() == 1 ? list.front() : list.at(PickIndex(weights));
    }

private:
    static std::size_t PickIndex(std::span<const int> weights);
};

} // namespace grellan
