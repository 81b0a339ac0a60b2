/*
 * Fills Configuration with the addresses and keys of the online services. LoadSettings reads
 * services.json and then the environment, which wins over it; UseBackend and UseEmbeddedServer may
 * set addresses after that. Loading the settings or changing the backend also renews the list of
 * passwords held for the log. RefuseSecretsInTheClear belongs after the scene has loaded, because
 * it looks there for the components that will use the addresses.
 */
#include "app/Settings.h"

#include "backend/BackendExtension.h"
#include "backend/wire/Endpoints.h"
#include "host/core/Files.h"
#include "host/core/Lists.h"
#include "host/core/Logger.h"
#include "host/core/Run.h"
#include "host/data/Json.h"
#include "host/net/Address.h"
#include "host/platform/Configuration.h"
#include "host/platform/Device.h"
#include "host/scene/Scene.h"
#include "services/ErrorManager.h"
#include "services/ServiceAddress.h"
#include "services/analytics/DwhAnalyticsManager.h"

#include <cstdlib>

namespace grellan {

namespace {

constexpr const char* FileName = "services.json";

// The only names that are read: any other in the file brings a warning, and no variable is looked
// up for it. A new setting has to be added here.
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
    // Each capital brings its own underscore, including the first, which parts the name from the
    // prefix. AdsAppKey becomes GRELLAN_ADS_APP_KEY, but a name ending in URL would end in _U_R_L.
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

// An empty variable would put the system's store back in place of the file's authorities.
bool WidensTrust(std::string_view name, std::string_view value)
{
    return name == "TrustedCertificates" && value.empty();
}

void SetUnlessGiven(std::string_view name, const std::string& value)
{
    // A setting that was given as empty text counts as not given and is filled too.
    if (Configuration::Get(name).empty())
        Configuration::Set(name, value);
}

// The passwords in every address that the settings name, for the run.
struct AddressSecrets {
    std::vector<LogSecret> kept;
};

} // namespace

void LoadSettings()
{
    // When there is no text to read, the variables alone decide. Errors are thrown again with the
    // file's name in front, so that the message says where to look.
    try {
        if (const auto text = Files::Read(Device::DataPath(FileName)))
            ReadFile(*text);
    } catch (const Error& error) {
        throw Error("{}: {}", FileName, error.what());
    }
    for (const std::string_view name : Names) {
        const std::string variable = VariableOf(name);
        // A null pointer means that the variable is not set, which keeps the file's value. One
        // that is set but empty does clear the setting, apart from the case above.
        const char* value = std::getenv(variable.c_str());
        if (value && WidensTrust(name, value))
            Logger::Warning(fmt::format("{} is empty, which is ignored: {} stays as {} has it{}", variable, name,
                                        FileName, Configuration::Get(name).empty() ? " (not set)" : ""));
        else if (value)
            Configuration::Set(name, value);
    }
    KeepSecretsOfAddresses();
}

void KeepSecretsOfAddresses()
{
    // The list is gathered in full before it replaces the old one, so the old secrets are held
    // until the new ones are ready.
    std::vector<LogSecret> kept;
    for (const std::string_view name : Names) {
        for (LogSecret& secret : SecretsOfAddress(Configuration::Get(name)))
            kept.push_back(std::move(secret));
    }
    PerRun<AddressSecrets>().kept = std::move(kept);
}

void UseBackend(const std::string& discoveryUrl)
{
    // Sets both names, so the choice between development and production makes no difference to the
    // backend.
    Configuration::Set("DevDiscoveryUrl", discoveryUrl);
    Configuration::Set("ProdDiscoveryUrl", discoveryUrl);
    KeepSecretsOfAddresses();
}

bool IsBackendSet()
{
    return !BackendExtension::DiscoveryUrl().empty();
}

void RefuseSecretsInTheClear()
{
    const std::string discovery = BackendExtension::DiscoveryUrl();
    // An empty address passes. One that cannot be read is logged in masked form, and the run goes
    // on.
    if (!discovery.empty() && !Address::Read(discovery))
        Logger::Error(fmt::format("Refused the setting \"{}\": {} is no http or https address that can be read",
                                  BackendExtension::DiscoverySetting(), MaskedAddress(discovery)));
    // The warehouse receives the session's token, the device id and its credential; the error collector the device
    // id. Each is checked as the scene will use it, and again when it starts, in case its flags changed meanwhile.
    if (const auto errors = Scene::FindComponent<ErrorManager>()) {
        const auto [setting, address] = errors->Collector();
        UsableAddress(setting, address, true);
    }
    // The address is checked only if the scene has the component that would send to it.
    if (Scene::FindComponent<DwhAnalyticsManager>()) {
        const auto [setting, address] = DwhAnalyticsManager::Warehouse();
        UsableAddress(setting, address, true);
    }
    // The definitions export sends only what its address holds.
    UsableAddress("DefinitionsExportUrl", Configuration::Get("DefinitionsExportUrl"), false);
}

void UseEmbeddedServer(const std::string& origin)
{
    UseBackend(origin + DiscoveryPath);
    // Discovery is always replaced, but these four keep a value from the file or a variable: with
    // only ProdDwhHost given, the other three get the origin.
    for (const auto name : {"DevDwhHost", "ProdDwhHost", "DevErrorCollectorUrl", "ProdErrorCollectorHost"})
        SetUnlessGiven(name, origin);
}

} // namespace grellan
