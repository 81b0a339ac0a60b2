#pragma once

#include "backend/wire/ResponseData.h"

namespace grellan {

namespace LoginType {
inline constexpr const char* DeviceId = "device_id";
inline constexpr const char* RememberMeToken = "remember_me_token";
} // namespace LoginType

// Who is calling; every request carries it in a header.
struct ClientInformation {
    static constexpr const char* StoreName = "google_play";

    std::string Store;
    std::string Version;
    std::string Identifier;
    FIELDS(Store, Version, Identifier);
};

struct LoginRequestData {
    std::string LoginType;
    std::string Identity;
    FIELDS(LoginType, Identity);
};

// The session of a player who has logged in.
struct LoginResponseData {
    std::string PlayerId;
    std::string AuthenticationToken;
    std::optional<std::string> RememberMeToken;
    std::string DeviceId;
    std::string SupportUrl;
    std::vector<std::string> LoginTypes;
    FIELDS(PlayerId, AuthenticationToken, RememberMeToken, DeviceId, SupportUrl, LoginTypes);
};

using LoginResponse = ResponseWith<LoginResponseData>;

struct UpdateDeviceIdRequestData {
    std::optional<std::string> RememberMeToken;
    std::string DeviceId;
    FIELDS(RememberMeToken, DeviceId);
};

// Restoring an account is part of the protocol, though this game never does it.

struct RestorePlayerData {
    std::string PlayerId;
    std::string RememberMeToken;
    FIELDS(PlayerId, RememberMeToken);
};

template <class Player>
struct RestoreResponseData {
    std::string Result;
    std::string RememberMeToken;
    std::optional<Player> CurrentPlayer;
    std::optional<Player> RestoredPlayer;
    std::vector<std::string> LoginTypes;
    FIELDS(Result, RememberMeToken, CurrentPlayer, RestoredPlayer, LoginTypes);
};

template <class Player>
using RestoreResponse = ResponseWith<RestoreResponseData<Player>>;

struct RestoreActionResponseData {
    std::string RememberMeToken;
    std::vector<std::string> LoginTypes;
    FIELDS(RememberMeToken, LoginTypes);
};

using RestoreActionResponse = ResponseWith<RestoreActionResponseData>;

} // namespace grellan
