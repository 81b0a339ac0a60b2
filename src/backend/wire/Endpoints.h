#pragma once

#include "backend/wire/ResponseData.h"

namespace grellan {

// The names under which discovery lists its addresses.
namespace TamberEndpoints {
inline constexpr std::string_view Login = "login";
inline constexpr std::string_view StartGame = "start_game";
inline constexpr std::string_view UpdateDeviceId = "update_device_id";
inline constexpr std::string_view CommandProcessingCollection = "command_processing_collection";
inline constexpr std::string_view CommandProcessing = "command_processing";
inline constexpr std::string_view DwhEvents = "dwh_events";
inline constexpr std::string_view AppLogs = "applogs";

// Part of the protocol, though this game never asks for them
inline constexpr std::string_view Api = "api";
inline constexpr std::string_view Eula = "eula";
inline constexpr std::string_view Privacy = "privacy";
inline constexpr std::string_view SupportUrl = "support_url";
inline constexpr std::string_view Definitions = "definitions";
inline constexpr std::string_view RestoreUrl = "login_restore_url";
inline constexpr std::string_view RestoreActionUrl = "restore_decision_url";
inline constexpr std::string_view StoreNotificationToken = "store_notification_token";
} // namespace TamberEndpoints

inline constexpr const char* DiscoveryPath = "/get-endpoints";

struct EndpointData {
    std::string Name;
    std::string Url;
    FIELDS(Name, Url);
};

struct EndpointsData {
    std::vector<EndpointData> Endpoints;
    // The addresses of one group are fetched together, the groups one after another.
    std::vector<std::vector<std::string>> InitialDataUrls;
    FIELDS(Endpoints, InitialDataUrls);
};

using EndpointsResponseData = ResponseWith<EndpointsData>;

} // namespace grellan
