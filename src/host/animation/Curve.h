/*
 * Maps times to values in a sorted map, so that one search finds the two keys around a time and
 * the value between them is interpolated. Reading replaces whatever keys were there before.
 */
#pragma once

#include "host/core/Math.h"
#include "host/core/Strings.h"
#include "host/data/Fields.h"

#include <map>

namespace grellan {

// A value that runs straight from key to key and holds beyond the ends. Written `{0: 0.2, 0.5: 1}`.
template <class T>
struct Curve {
    std::map<float, T> Keys;

    T Evaluate(float time) const
    {
        if (Keys.empty())
            return {};
        // The first key strictly after the time, so a time exactly on a key starts from that key.
        // With `{0: 0.2, 0.5: 1}`, 0.25 lies halfway between the keys and gives 0.6.
        const auto next = Keys.upper_bound(time);
        if (next == Keys.begin())
            return next->second;
        const auto last = std::prev(next);
        if (next == Keys.end())
            return last->second;
        return Lerp(last->second, next->second, InverseLerp(last->first, next->first, time));
    }
};

template <class T>
struct Codec<Curve<T>> {
    static void Read(Curve<T>& target, const Value& value, const Reading& reading)
    {
        target.Keys.clear();
        for (const auto& entry : value.Entries()) {
            const auto time = ParseNumber<float>(entry.key);
            if (!time)
                entry.value.Fail(fmt::format("\"{}\" is not a time", entry.key));
            // Two spellings of one time, such as 0.5 and 0.50, share a key, and the later entry
            // wins.
            target.Keys[*time] = FromValue<T>(entry.value, reading);
        }
    }
};

} // namespace grellan
