/*
 * Sets the device identifier as customer user id on creation; AttributionExtension sets the
 * player's id through the same call.
 */
#include "services/analytics/AttributionAnalyticsManager.h"

#include "host/platform/Device.h"
#include "host/services/AttributionService.h"

namespace grellan {

void AttributionAnalyticsManager::LogLevelFinishedEvent(int level)
{
    // The level is sent as text: 12 becomes "12".
    GetService<AttributionService>().SendEvent("af_level_achieved", Value::Map({{"af_level", std::to_string(level)}}));
}

void AttributionAnalyticsManager::OnCreated()
{
    GetService<AttributionService>().SetCustomerUserId(Device::Identifier());
}

} // namespace grellan
