#pragma once

namespace grellan {

// The names of the backend's own HTTP headers.
namespace TamberHeaders {
inline constexpr const char* ClientInformation = "TMBL-Client-Information";
inline constexpr const char* ClientVersion = "TMBL-Client-Version";
inline constexpr const char* DeviceToken = "TMBL-Device-Token";
inline constexpr const char* GameAccessToken = "TMBL-Game-Access-Token";
inline constexpr const char* PlayerId = "TMBL-Player-Id";
inline constexpr const char* RequestId = "TMBL-Request-Id";
inline constexpr const char* RetryNo = "TMBL-Retry-No";
inline constexpr const char* SentAt = "TMBL-Sent-At";
} // namespace TamberHeaders

} // namespace grellan
