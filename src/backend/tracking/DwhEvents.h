#pragma once

#include "host/data/Fields.h"

namespace grellan {

// Names an event class on the wire: `static constexpr DwhEventAttribute Attribute{"level_won"};`
struct DwhEventAttribute {
    const char* EventName;
};

// The base of the events that are tracked through the backend.
struct DwhEventBase {
    virtual ~DwhEventBase() = default;
};

struct AdvertisingIdEvent : DwhEventBase {
    static constexpr DwhEventAttribute Attribute{"device_ad_id_obtained"};

    std::string Platform;
    std::string Id;
    bool TrackingEnabled = false;
    FIELDS(Platform, Id, TrackingEnabled);
};

struct AttributionIdObtainedEvent : DwhEventBase {
    static constexpr DwhEventAttribute Attribute{"appsflyer_id_obtained"};

    explicit AttributionIdObtainedEvent(std::string id) : AppsFlyerId(std::move(id)) {}

    std::string AppsFlyerId;
    FIELDS(AppsFlyerId);
};

} // namespace grellan
