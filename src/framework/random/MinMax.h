#pragma once

#include "host/core/Random.h"
#include "host/data/Fields.h"

namespace grellan {

// A range of values, written `{min: 1, max: 2}` in scene files.
template <class T>
struct MinMax {
    T min{};
    T max{};
    FIELDS(min, max);

    // The ratio is clamped to 0..1.
    T GetValueFromRatio(float ratio) const { return Lerp(min, max, ratio); }
    T Random() const requires std::same_as<T, float> { return grellan::Random::Range(min, max); }
};

using MinMaxFloat = MinMax<float>;
using MinMaxVector3 = MinMax<Vec3>;
using MinMaxColor = MinMax<Color>;

} // namespace grellan
