#pragma once

#include "host/core/Event.h"

namespace grellan {

// How the screens of the interactive comic book reach its managers.
class ICBEvents {
public:
    static inline HubEvent<bool /*needTap*/> animationComplete;
    static inline HubEvent<> continueBook;

    // The graph event that shows where to tap.
    static constexpr const char* InactivityGraphEvent = "ICBInactivity";
};

} // namespace grellan
