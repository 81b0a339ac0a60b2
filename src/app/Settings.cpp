#include "app/Settings.h"

#include "backend/wire/Endpoints.h"
#include "host/core/Files.h"
#include "host/core/Lists.h"
#include "host/core/Logger.h"
#include "host/data/Json.h"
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

void UseEmbeddedServer(const std::string& origin)
{
    UseBackend(origin + DiscoveryPath);
    for (const auto name : {"DevDwhHost", "ProdDwhHost", "DevErrorCollectorUrl", "ProdErrorCollectorHost"})
        SetUnlessGiven(name, origin);
}

} // namespace grellan
