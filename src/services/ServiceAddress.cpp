/*
 * Decides whether a configured address may be used, and blanks the setting if not.
 */
#include "services/ServiceAddress.h"

#include "backend/BackendExtension.h"
#include "host/core/Logger.h"
#include "host/net/Address.h"
#include "host/platform/Configuration.h"

namespace grellan {

namespace {

// Clearing the setting makes later readers of the configuration find it empty too. The empty
// result lets callers treat a refusal like a setting that was never made.
std::string Refuse(std::string_view setting, std::string_view why)
{
    Logger::Error(fmt::format("Refused the setting \"{}\": {}, so nothing is sent there", setting, why));
    Configuration::Set(setting, "");
    return "";
}

} // namespace

std::string UsableAddress(std::string_view setting, const std::string& address, bool carriesSecrets)
{
    if (address.empty())
        return address;
    const auto read = Address::Read(address);
    if (!read)
        return Refuse(setting, fmt::format("{} is no http or https address that can be read", MaskedAddress(address)));
    // Https and loopback pass at once; other plain http passes here only if it has nothing to
    // hide.
    if (read->IsSecure() || read->IsLoopback() || !(carriesSecrets || read->HasQuery() || read->HasUserPart()))
        return address;
    const std::string discoveryUrl = BackendExtension::DiscoveryUrl();
    const auto discovery = Address::Read(discoveryUrl);
    // Discovery that is unset or itself on plain http lets the address through. If it is set but
    // unreadable, the address is refused.
    if (discoveryUrl.empty() || (discovery && !discovery->IsSecure()))
        return address;
    return Refuse(
        setting, fmt::format("{} is not https, though discovery is ({})", read->Masked(), MaskedAddress(discoveryUrl)));
}

} // namespace grellan
