#pragma once

#include "host/core/Callback.h"

#include <string>

namespace grellan {

enum class TrackingAuthorizationStatus { NotSupported = -2, Error, NotDetermined, Restricted, Denied, Authorized };

// The platform's answer; without an error, it holds the identifier.
struct AdvertisingIdentifier {
    std::string advertisingIdentifier;
    bool isTrackingEnabled = false;
    TrackingAuthorizationStatus status = TrackingAuthorizationStatus::NotSupported;
    std::string error;
};

using AdvertisingIdentifierCallback = Callback<void(const AdvertisingIdentifier&)>;

// Asks the platform for the device's advertising identifier, and answers later on the main thread.
class AdvertisingIdentifierManager {
public:
    static void GetAdvertisingIdentifier(AdvertisingIdentifierCallback callback);
};

} // namespace grellan
