#pragma once

#include <cstdint>

namespace grellan {

// The run's one stream of uniform random numbers. The same seed gives the same stream on every machine.
class Random {
public:
    static void Seed(std::uint64_t seed);

    // From min up to but excluding max; min when that range is empty.
    static int Range(int min, int max);
    // From min to max, both included.
    static float Range(float min, float max);
    static float Value() { return Range(0.0f, 1.0f); }
    static bool Chance(float probability);
    static std::uint64_t Bits();
};

} // namespace grellan
