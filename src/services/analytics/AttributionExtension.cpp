/*
 * Sets up the attribution service during startup, using the backend session.
 */
#include "services/analytics/AttributionExtension.h"

#include "backend/BackendExtension.h"
#include "backend/wire/Login.h"
#include "framework/App.h"
#include "host/platform/Configuration.h"
#include "host/services/AttributionService.h"

namespace grellan {

void AttributionExtension::Initialize(CompletionCallback onComplete, FailureCallback)
{
    auto& service = GetService<AttributionService>();
    service.Initialize(Configuration::Get("AttributionDevKey"), Configuration::Get("AttributionAppId"));
    // Set between Initialize and Start, so that the service already has the player's id when it
    // starts. The session must exist by then, hence the dependency on BackendExtension.
    service.SetCustomerUserId(App::BackendExtension().Session().PlayerId);
    service.Start();
    onComplete();
}

} // namespace grellan
