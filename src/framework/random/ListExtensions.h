#pragma once

#include "host/core/Error.h"
#include "host/core/Lists.h"
#include "host/core/Random.h"

namespace grellan {

namespace ListExtensions {

// Any element, each as likely as the next.
decltype(auto) Random(const auto& list)
{
    if (std::empty(list))
        throw Error("An empty list has no random element");
    return list[grellan::Random::Range(0, Count(list))];
}

} // namespace ListExtensions

} // namespace grellan
