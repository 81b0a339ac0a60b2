/*
 * Evaluates tracks of keys at a given time and writes the values into a pose.
 */
#include "host/animation/Clip.h"

namespace grellan {

Vec4 Track::At(float time) const
{
    // Finds the first key after the time. Outside the keys the nearest one holds; between 10 at 0
    // and 20 at 2, linear, time 0.5 gives 12.5. Keys must be sorted and not empty.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin())
        return to->value;
    const Key& from = *std::prev(to);
    if (to == keys.end() || stepped)
        return from.value;
    return LerpUnclamped(from.value, to->value, Eased(to->ease, (time - from.time) / (to->time - from.time)));
}

void Clip::Sample(float time, std::span<Vec4> pose) const
{
    for (const Track& track : tracks) {
        if (track.axis == Track::AllAxes)
            pose[track.channel] = track.At(time);
        else
            pose[track.channel][track.axis] = track.At(time).x;
    }
}

} // namespace grellan
