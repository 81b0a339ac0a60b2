#include "app/Settings.h"

#include "backend/wire/Endpoints.h"
#include "host/core/Files.h"
#include "host/core/Lists.h"
#include "host/core/Logger.h"
#include "host/data/Json.h"
#include "host/net/Http.h"
#include "host/platform/Configuration.h"
#include "host/platform/Device.h"

#include <cstdlib>

namespace grellan {

namespace {

constexpr const char* FileName = "services.json";

constexpr auto Names = std::to_array<std::string_view>({
    "DevDiscoveryUrl",
    "ProdDiscoveryUrl",
    "DevDwhHost",
    "ProdDwhHost",
    "DevDwhCredential",
    "ProdDwhCredential",
    "DevErrorCollectorUrl",
    "ProdErrorCollectorHost",
    "AdsAppKey",
    "AttributionDevKey",
    "AttributionAppId",
    "StorePageUrl",
    "PortalHost",
    "SurveyHost",
    "DefinitionsExportUrl",
    "SpreadsheetHost",
    "TrustedCertificates",
});

// "DevDwhHost" is GRELLAN_DEV_DWH_HOST.
std::string VariableOf(std::string_view name)
{
    std::string variable = "GRELLAN";
    for (const char letter : name) {
        if (std::isupper(letter))
            variable += '_';
        variable += static_cast<char>(std::toupper(letter));
    }
    return variable;
}

void ReadFile(const std::string& text)
{
    const Value file = ParseJson(text);
    for (const auto& [name, value] : file.Entries()) {
        if (!Contains(Names, name))
            Logger::Warning(fmt::format("{}: there is no setting \"{}\"", FileName, name));
        else
            Configuration::Set(name, value.AsText());
    }
}

void SetUnlessGiven(std::string_view name, const std::string& value)
{
    if (Configuration::Get(name).empty())
        Configuration::Set(name, value);
}

} // namespace

void LoadSettings()
{
    try {
        if (const auto text = Files::Read(Device::DataPath(FileName)))
            ReadFile(*text);
    } catch (const Error& error) {
        throw Error("{}: {}", FileName, error.what());
    }
    for (const std::string_view name : Names) {
        if (const char* value = std::getenv(VariableOf(name).c_str()))
            Configuration::Set(name, value);
    }
}

void UseBackend(const std::string& discoveryUrl)
{
    Configuration::Set("DevDiscoveryUrl", discoveryUrl);
    Configuration::Set("ProdDiscoveryUrl", discoveryUrl);
}

bool IsBackendSet()
{
    return !Configuration::Get(Device::IsEditor() ? "DevDiscoveryUrl" : "ProdDiscoveryUrl").empty();
}

void RefuseSecretsInTheClear()
{
    const bool dev = Device::IsEditor();
    const std::string discovery = Configuration::Get(dev ? "DevDiscoveryUrl" : "ProdDiscoveryUrl");
    if (!IsSecure(discovery))
        return;
    // The warehouse receives the session's token, the device id and its credential; the error collector the device
    // id; the definitions export the password of its own query, where it has one.
    std::vector<std::string_view> bearers = {dev ? "DevDwhHost" : "ProdDwhHost",
                                             dev ? "DevErrorCollectorUrl" : "ProdErrorCollectorHost"};
    if (Configuration::Get("DefinitionsExportUrl").find('?') != std::string::npos)
        bearers.push_back("DefinitionsExportUrl");
    for (const std::string_view name : bearers) {
        const std::string address = Configuration::Get(name);
        if (address.empty() || IsSecure(address) || Http::IsLoopback(address))
            continue;
        Logger::Error(fmt::format("Refused the setting \"{}\": {} is not https, though discovery is ({}), so nothing "
                                  "is sent there",
                                  name, address, discovery));
        Configuration::Set(name, "");
    }
}

void UseEmbeddedServer(const std::string& origin)
{
    UseBackend(origin + DiscoveryPath);
    for (const auto name : {"DevDwhHost", "ProdDwhHost", "DevErrorCollectorUrl", "ProdErrorCollectorHost"})
        SetUnlessGiven(name, origin);
}

} // namespace grellan
