#pragma once

#include "drive/Finger.h"

namespace grellan {

// Proves that a player is not stuck: backs out of whatever is open, by gestures alone, and tries the town's controls.
class WayOut {
public:
    explicit WayOut(Driver& driver) : _driver(driver), _finger(driver) {}

    // Whether the heads-up display is in reach and no window is open.
    static bool IsInTown();

    // Throws, naming what is open, unless it gets to a town whose camera follows a drag.
    void Take();

private:
    void StepBack(int attempt);
    bool Pan(int attempt);

    Driver& _driver;
    Finger _finger;
};

} // namespace grellan
