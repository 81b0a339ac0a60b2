#pragma once

#include "host/tween/Tween.h"

namespace grellan {

namespace DelayedCall {

// A delay that needs no TimeManager. Killing the tween cancels the call.
inline Tween To(Callback<> callback, float delay)
{
    return Tween::After(delay, std::move(callback));
}

} // namespace DelayedCall

} // namespace grellan
