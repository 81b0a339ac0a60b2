/*
 * Draws from one 64-bit Mersenne Twister per run, so each draw shifts the results of those after
 * it.
 */
#include "host/core/Random.h"

#include "host/core/Run.h"

#include <random>

namespace grellan {

namespace {

constexpr int FractionBits = 24;
constexpr float FractionSteps = 1 << FractionBits;

float Steps()
{
    return static_cast<float>(Random::Bits() >> (64 - FractionBits));
}

} // namespace

void Random::Seed(std::uint64_t seed)
{
    PerRun<std::mt19937_64>().seed(seed);
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    // Widened first, since max - min can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

float Random::Range(float min, float max)
{
    // Dividing by one step less lets the top draw reach max.
    return min + (max - min) * (Steps() / (FractionSteps - 1));
}

bool Random::Chance(float probability)
{
    return Steps() / FractionSteps < probability;
}

std::uint64_t Random::Bits()
{
    return PerRun<std::mt19937_64>()();
}

} // namespace grellan
