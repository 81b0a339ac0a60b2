/*
 * Listens to the log and passes serious entries on, to the screen for developers and testers and
 * to a collector by HTTP. Initialize picks the collector's address once and then subscribes; from
 * there each entry runs through the filter in ApplicationOnLogMessageReceived. Showing and posting
 * are decided separately, so an entry can get both, one or neither.
 */
#include "services/ErrorManager.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/economy/PlayerController.h"
#include "host/core/Logger.h"
#include "host/data/Json.h"
#include "host/net/Encoding.h"
#include "host/platform/Configuration.h"
#include "host/platform/Device.h"
#include "services/SendAndForget.h"
#include "services/ServiceAddress.h"

namespace grellan {

namespace {

// Messages that are known to be harmless
constexpr std::array IgnoredErrors = {
    "Sub-emitters must be children of the system that spawns them",
    "matches more than one built-in atlases",
    "Unable to load dependent bundle from location",
    "deleting an allocation that is older than its permitted lifetime of 4 frames",
    "Changed Textures in shader",
    "Too many perturbations aborting.",
};

// What the collector receives as JSON. Nothing here fills custom_data, so it goes out empty.
struct ErrorLogData {
    std::string device_id;
    std::string log_string;
    std::string log_stacktrace;
    std::string log_type;
    std::string custom_data;
    FIELDS(device_id, log_string, log_stacktrace, log_type, custom_data);
};

// An ignored message is matched by any part of the text, so a fragment added to IgnoredErrors
// silences every error that contains it.
bool IsWorthReporting(const LogEntry& entry)
{
    const auto isInText = [&](const char* ignored) { return entry.text.find(ignored) != std::string::npos; };
    return entry.level >= LogLevel::Error && std::ranges::none_of(IgnoredErrors, isInText);
}

// Asked anew for each entry, because errors can be logged before there is a PlayerController;
// until then only the editor counts.
bool IsDeveloperWatching()
{
    const auto player = App::Find<PlayerController>();
    return Device::IsEditor() || (player && player->IsTester());
}

} // namespace

ErrorManager& App::ErrorManager()
{
    return Get<grellan::ErrorManager>();
}

std::pair<std::string_view, std::string> ErrorManager::Collector() const
{
    if (SendErrorsToDevDWH)
        return {"DevErrorCollectorUrl", Configuration::Get("DevErrorCollectorUrl")};
    if (SendErrorsToProdDWH)
        return {"ProdErrorCollectorHost", Configuration::Address("ProdErrorCollectorHost", "/applogs/vopa/")};
    return {};
}

void ErrorManager::Initialize(CompletionCallback onComplete, FailureCallback)
{
    // A report carries the device id. It is refused before anyone listens, so that the refusal is not reported.
    const auto [setting, address] = Collector();
    // Changes to the flags after this point no longer move the reports, as Collector is not asked
    // again.
    _collector = UsableAddress(setting, address, true);
    WaitForNextError();
    onComplete();
}

// Subscribes once for all entries; the handler does not have to renew it.
void ErrorManager::WaitForNextError()
{
    Logger::Written.Add(this, &ErrorManager::ApplicationOnLogMessageReceived);
}

void ErrorManager::ApplicationOnLogMessageReceived(const LogEntry& entry)
{
    // IgnoreErrors is read per entry, so it can be switched while the game runs.
    if (IgnoreErrors || !IsWorthReporting(entry))
        return;
    if (IsDeveloperWatching())
        GameEvents::ShowError(entry.text + "\n" + entry.stackTrace);
    if (!_collector.empty())
        SendErrorToDWH(entry);
}

// Expects an entry that passed IsWorthReporting: whatever is not Error itself is then above it and
// goes out as "Exception". A failed post is logged as a warning, which the filter drops, so a dead
// collector does not cause reports about itself.
void ErrorManager::SendErrorToDWH(const LogEntry& entry)
{
    const ErrorLogData report{.device_id = Device::Identifier(),
                              .log_string = entry.text,
                              .log_stacktrace = entry.stackTrace,
                              .log_type = entry.level == LogLevel::Error ? "Error" : "Exception"};
    SendAndForget(*this, {.method = "POST",
                          .url = _collector,
                          .headers = {{"Content-Type", "application/json"}},
                          .body = EncodeFormValue(ToJson(report))});
}

} // namespace grellan
