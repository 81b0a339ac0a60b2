#pragma once

#include "framework/startup/AppExtension.h"

namespace grellan {

class BackendExtension;

// Starts the attribution service and tells it who the player is.
class AttributionExtension : public AppExtension {
    CLASS(AttributionExtension, AppExtension);

public:
    DEPENDS_ON(BackendExtension);
    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;
};

} // namespace grellan
