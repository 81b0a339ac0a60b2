/*
 * Plain structs for the JSON that DwhAnalyticsManager sends: an AnalyticsData envelope around one
 * of the event records. FIELDS lists the members to be written, so a member left out of it would
 * not be sent. Many records are filled by position, so changing the order of members changes which
 * value lands under which key, and two neighbours of the same type can swap without a compile
 * error.
 */
#pragma once

#include "backend/wire/Login.h"

// The records of the data warehouse. Their members are spelled and ordered as its keys are.
namespace grellan {

// Default of the device member in the registration and login records, whose senders leave it
// alone.
inline constexpr const char* AnalyticsDevice = "mobile";
// The address is never looked up.
inline constexpr const char* ExternalIp = "0.0.0.0";

// Who is playing.
struct AnalyticsGameSessionData {
    // The authentication token of the backend session.
    std::string session_token;
    // Holds Device::Identifier(), so like the token it is blanked before an envelope is logged.
    std::string device_token;
    std::string player_id;
    // Both versions are filled with the application's own version.
    std::string app_version;
    std::string client_app_version;
    FIELDS(session_token, device_token, player_id, app_version, client_app_version);
};

// The envelope of every event.
struct AnalyticsData {
    std::string event_type;
    AnalyticsGameSessionData game_session;
    // One of the event records below, already turned into a Value, so the envelope needs no
    // knowledge of its type.
    Value event_data;
    // UTC time as text, with "+00:00" appended to state the offset.
    std::string event_timestamp;
    FIELDS(event_type, game_session, event_data, event_timestamp);
};

// One line of a list of resources; `after` is what the player holds plus the amount.
struct AnalyticsGameEventResource {
    std::string id;
    int amount = 0;
    // Example: 40 held and an amount of 5 give 45.
    int after = 0;
    FIELDS(id, amount, after);
};

using AnalyticsResourceList = std::vector<AnalyticsGameEventResource>;

struct AnalyticsEventRegistration {
    std::string device = AnalyticsDevice;
    std::string platform = ClientInformation::StoreName;
    std::string ip = ExternalIp;
    std::string country;
    std::string language;
    std::string login_type;
    // Unix time in seconds, capped at the largest int.
    int register_time = 0;
    std::string url;
    // Either "tester" or "user".
    std::string user_type;
    FIELDS(device, platform, ip, country, language, login_type, register_time, url, user_type);
};

struct AnalyticsEventCapabilities {
    std::string device_model;
    int dpi = 0;
    int graphics_memory_size = 0;
    int system_memory_size = 0;
    std::string language;
    std::string os;
    std::string os_version;
    int resolution_x = 0;
    int resolution_y = 0;
    FIELDS(device_model, dpi, graphics_memory_size, system_memory_size, language, os, os_version, resolution_x,
           resolution_y);
};

struct AnalyticsEventLogin {
    std::string app_version_client;
    // Left empty by LogLogin, which sets the client's version only.
    std::string app_version_server;
    std::string device = AnalyticsDevice;
    std::string login_ip = ExternalIp;
    std::string login_type;
    std::string platform = ClientInformation::StoreName;
    std::string url;
    FIELDS(app_version_client, app_version_server, device, login_ip, login_type, platform, url);
};

// Also sent with an empty id, when the attribution service has none to give.
struct AnalyticsEventAttributionIdObtained {
    std::string appsflyer_id;
    FIELDS(appsflyer_id);
};

struct AnalyticsEventDeviceAdvertisingId {
    std::string id_type = "AAID";
    std::string device_ad_id;
    // The opposite of the identifier's isTrackingEnabled.
    bool disabled = false;
    FIELDS(id_type, device_ad_id, disabled);
};

struct AnalyticsEventAdStart {
    std::string placement;
    FIELDS(placement);
};

struct AnalyticsEventAdEnd {
    std::string placement;
    // "Completed" after a rewarded video, otherwise the description of the failure.
    std::string reason;
    FIELDS(placement, reason);
};

struct AnalyticsGameEventLevelUp {
    int level = 0;
    FIELDS(level);
};

struct AnalyticsGameCharacterMilestone {
    std::string character_id;
    int milestone = 0;
    AnalyticsResourceList rewards;
    FIELDS(character_id, milestone, rewards);
};

struct AnalyticsGameEventCityPartMilestone {
    std::string district_id;
    int milestone = 0;
    AnalyticsResourceList rewards;
    FIELDS(district_id, milestone, rewards);
};

struct AnalyticsGameEventStorageFull {
    int level = 0;
    FIELDS(level);
};

// The two heart counts are neighbouring ints filled by position: the total comes first, then the
// change.
struct AnalyticsGameEventCharacterHeartsComplete {
    std::string character_id;
    AnalyticsResourceList rewards;
    int hearts_after = 0;
    int hearts_change = 0;
    std::string type;
    FIELDS(character_id, rewards, hearts_after, hearts_change, type);
};

struct AnalyticsGameEventSpeedupBuilding {
    std::string building_id;
    int instance_id = 0;
    int gem_cost = 0;
    std::string type;
    FIELDS(building_id, instance_id, gem_cost, type);
};

struct AnalyticsGameEventUpgradeBuilding {
    std::string building_id;
    // 0 for the bucket stand, which is reported through this record without an instance of its
    // own.
    int instance_id = 0;
    int level = 0;
    FIELDS(building_id, instance_id, level);
};

// The sign of amount decides the action: above zero is "earn", anything else is "spend". Here
// after is the held amount as read, with nothing added.
struct AnalyticsGameEventGemUse {
    std::string action;
    int amount = 0;
    int after = 0;
    std::string def_id;
    int instance_id = 0;
    std::string type;
    int level = 0;
    FIELDS(action, amount, after, def_id, instance_id, type, level);
};

struct AnalyticsGameEventFinishCustomCandy {
    std::string building_id;
    // The sender passes 0, as its event names the building only by its id.
    int instance_id = 0;
    AnalyticsResourceList materials;
    std::string custom_candy_code;
    FIELDS(building_id, instance_id, materials, custom_candy_code);
};

struct AnalyticsGameEventShopBuy {
    std::string item_id;
    int amount = 0;
    // What the player holds of the item plus the amount bought.
    int after = 0;
    AnalyticsResourceList cost;
    FIELDS(item_id, amount, after, cost);
};

} // namespace grellan
