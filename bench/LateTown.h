#pragma once

#include "drive/Driver.h"

namespace grellan {

// The shipped town at the last level, seen from over its middle: every street open, every blocker cleared, every tile
// built on, every minion hired and every producer at work.
class LateTown : public Driver {
public:
    // In a maze every other building has made room, so that the minions can walk.
    enum class Plan { Packed, Maze };

    explicit LateTown(Plan plan = Plan::Packed);

    // Clears every shelf and fills every queue.
    static void PutProducersToWork();
};

} // namespace grellan
