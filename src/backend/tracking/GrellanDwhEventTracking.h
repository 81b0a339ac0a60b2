#pragma once

#include "backend/tracking/DwhEventTracking.h"

namespace grellan {

// The game's own tracking through the backend.
class GrellanDwhEventTracking final : public DwhEventTracking {
public:
    using DwhEventTracking::DwhEventTracking;

    void SendAdvertisingIdentifier();
};

} // namespace grellan
