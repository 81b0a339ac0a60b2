#pragma once

#include "host/services/Service.h"

namespace grellan {

// Tells which campaign an installation came from.
class AttributionService : public Component {
    CLASS(AttributionService, Component);

public:
    virtual void Initialize(const std::string& devKey, const std::string& appId) = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const Value& values) = 0;
    // Empty while the installation has none.
    virtual std::string InstallationId() const = 0;
};

} // namespace grellan
