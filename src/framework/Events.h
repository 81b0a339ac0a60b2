#pragma once

#include "host/core/Event.h"

namespace grellan {

// The game clock's events.
struct Events {
    static inline HubEvent<> OneSecondTick;
};

} // namespace grellan
