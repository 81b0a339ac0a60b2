/*
 * Picks an index by subtracting weights from a random draw until it falls below 0.
 */
#include "framework/random/WeightedRandom.h"

#include "host/core/Math.h"
#include "host/core/Random.h"

namespace grellan {

std::size_t WeightedRandom::PickIndex(std::span<const int> weights)
{
    int total = 0;
    for (const int weight : weights)
        total = SaturatingAdd(total, std::max(weight, 0));

    // With weights 2, 0, 3 the total is 5: a draw of 1 picks index 0, and a draw of 3 goes to 1,
    // 1, -2 and picks index 2.
    int draw = Random::Range(0, total);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        draw -= std::max(weights[i], 0);
        if (draw < 0)
            return i;
    }
    throw Error("A weighted pick needs a weight above 0");
}

} // namespace grellan
