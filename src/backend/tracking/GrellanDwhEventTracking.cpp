/*
 * Asks for the device's advertising identifier and sends it as an AdvertisingIdEvent when the
 * answer arrives, unless that answer holds an error.
 */
#include "backend/tracking/GrellanDwhEventTracking.h"

#include "backend/tracking/AdvertisingIdentifierManager.h"
#include "framework/Log.h"
#include "host/platform/Device.h"

namespace grellan {

void GrellanDwhEventTracking::SendAdvertisingIdentifier()
{
    const auto send = [this](const AdvertisingIdentifier& answer) {
        if (!answer.error.empty())
            return Log::Warning("GetAdvertisingIdentifier failed! error=" + answer.error);
        AdvertisingIdEvent event;
        event.Platform = Device::Platform();
        event.Id = answer.advertisingIdentifier;
        // The flag is only reported: the event is sent whether it is true or false.
        event.TrackingEnabled = answer.isTrackingEnabled;
        Send(event);
    };
    AdvertisingIdentifierManager::GetAdvertisingIdentifier({this, send});
}

} // namespace grellan
