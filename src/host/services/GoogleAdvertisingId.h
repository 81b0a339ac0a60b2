#pragma once

#include "host/services/Service.h"

#include <functional>

namespace grellan {

// The bridge to the platform's advertising identifier.
class GoogleAdvertisingId : public Component {
    CLASS(GoogleAdvertisingId, Component);

public:
    using Response = std::function<void(std::string identifier, bool isLimitAdTrackingEnabled, std::string error)>;

    // Answers once, on a thread of the platform.
    virtual void Request(Response onResponse) = 0;
};

} // namespace grellan
