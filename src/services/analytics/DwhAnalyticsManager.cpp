/*
 * Turns game events into records for the data warehouse and sends each as its own HTTP request.
 * Initialize settles the address and credential, reports a first session and then subscribes the
 * Log methods to GameEvents. Those methods fill a record from AnalyticsData.h, and SendEnvelope
 * wraps it with the session and the time. Sending is not awaited, and a lost event is not
 * repeated. With no usable address nothing is sent, though events can still be written to the log.
 */
#include "services/analytics/DwhAnalyticsManager.h"

#include "backend/BackendExtension.h"
#include "backend/tracking/AdvertisingIdentifierManager.h"
#include "backend/tracking/GrellanDwhEventTracking.h"
#include "backend/wire/Login.h"
#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/Log.h"
#include "game/definitions/Constants.h"
#include "game/economy/PlayerController.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/Storage.h"
#include "game/economy/jobs/CityCharacter.h"
#include "game/save/SaveData.h"
#include "host/core/Clock.h"
#include "host/data/Json.h"
#include "host/net/Encoding.h"
#include "host/platform/Configuration.h"
#include "host/platform/Device.h"
#include "host/platform/Screen.h"
#include "host/services/AttributionService.h"
#include "services/SendAndForget.h"
#include "services/ServiceAddress.h"
#include "services/analytics/AnalyticsData.h"

#include <fmt/format.h>

namespace grellan {

namespace {

// LogStorageFull drops events that follow a sent one sooner than this.
constexpr double SecondsBetweenStorageEvents = 10;
// The path after the host. SendEnvelope adds a dot and the event's name, as in
// "/vopa_prod.level_up".
constexpr const char* DevDwh = "/vopa_dev";
constexpr const char* ProdDwh = "/vopa_prod";

// Adds the gain to the amount held at the moment of the call, and stops at the limits of int. 40
// held and a gain of 5 give 45; a gain already credited would be counted twice.
int AmountAfter(const Price& gain)
{
    return SaturatingAdd(App::Resources().GetResourceAmount(gain.Resource), gain.Amount);
}

// Every line starts from the same held amount, also when a resource appears twice: with 40 held,
// gains of 5 and 3 give 45 and 43, not 45 and 48.
AnalyticsResourceList PrepareResourceList(const std::vector<Price>& prices)
{
    AnalyticsResourceList lines;
    for (const Price& price : prices)
        lines.push_back({price.Resource, price.Amount, AmountAfter(price)});
    return lines;
}

// For the debug log only. An amount of 5 that leads to 45 prints as "id/5>45 | ", and an empty
// list prints nothing.
std::string PrintResourceList(const AnalyticsResourceList& lines)
{
    std::string text;
    for (const AnalyticsGameEventResource& line : lines)
        text += fmt::format("{}/{}>{} | ", line.id, line.amount, line.after);
    return text;
}

// A Basic credential, and the "name:password" and the password that it encodes
std::vector<LogSecret> SecretsOfCredential(const std::string& credential)
{
    std::vector<LogSecret> secrets;
    secrets.emplace_back(credential);
    // Text that is not Base64 leaves just the credential itself in the list.
    if (const auto decoded = DecodeBase64(credential)) {
        secrets.emplace_back(*decoded);
        // Splits at the first colon, so a password may contain further colons.
        if (const std::size_t colon = decoded->find(':'); colon != std::string::npos)
            secrets.emplace_back(decoded->substr(colon + 1));
    }
    return secrets;
}

// Writes for example "Analytics.LogStorageFull(7)". It needs at least one argument, because the
// array's type is deduced from them.
void LogCall(std::string_view handler, const auto&... arguments)
{
    const std::array texts = {fmt::to_string(arguments)...};
    Log::Debug(fmt::format("Analytics.{}({})", handler, fmt::join(texts, ", ")));
}

} // namespace

// The setting's name is returned along with the address, so that UsableAddress can name and clear
// the right setting when it refuses.
std::pair<std::string_view, std::string> DwhAnalyticsManager::Warehouse()
{
    const bool dev = Device::IsEditor();
    const std::string_view setting = dev ? "DevDwhHost" : "ProdDwhHost";
    return {setting, Configuration::Address(setting, dev ? DevDwh : ProdDwh)};
}

void DwhAnalyticsManager::Initialize(CompletionCallback onComplete, FailureCallback)
{
    // An event carries the session's token, the device id and the credential.
    const auto [setting, address] = Warehouse();
    // Address and credential have to be in place before LogRegistration below, which already
    // sends.
    _target = UsableAddress(setting, address, true);
    _credential = Configuration::Get(Device::IsEditor() ? "DevDwhCredential" : "ProdDwhCredential");
    _credentialSecrets = SecretsOfCredential(_credential);

    // A reference into the save data, so the increment below changes the saved count itself.
    int& sessions = App::CurrentSaveData().Sessions;
    // Only the first session on a save reports the registration and the device's capabilities.
    if (sessions == 0) {
        LogRegistration();
        LogCapabilities();
    }
    // Stays at the largest int instead of wrapping, so the count cannot come back round to 0 and
    // register the player again.
    sessions = SaturatingAdd(sessions, 1);
    Subscribe();
    onComplete();
}

void DwhAnalyticsManager::Subscribe()
{
    GameEvents::LoadingCompleted.Add(this, &Self::LoadingCompleted);
    GameEvents::AdStarted.Add(this, &Self::LogAdStarted);
    GameEvents::AdFinished.Add(this, &Self::LogAdEnd);
    GameEvents::PlayerLevelUpClaimed.Add(this, &Self::LogLevelUp);
    GameEvents::CharacterMilestoneClaimed.Add(this, &Self::LogCharacterMilestone);
    GameEvents::StreetMilestoneClaimed.Add(this, &Self::LogCityPartMilestone);
    GameEvents::StorageFull.Add(this, &Self::LogStorageFull);
    GameEvents::HeartJobEnded.Add(this, &Self::LogHeartJobEnded);
    GameEvents::BuildingConstructionSpeedup.Add(this, &Self::LogBuildingSpeedup);
    GameEvents::GemsChanged.Add(this, &Self::LogGemsChanged);
    GameEvents::CustomCandyCreated.Add(this, &Self::LogCustomCandyCreated);
    GameEvents::MarketBuy.Add(this, &Self::LogMarketBuy);
    // The event hands over the whole building, so the lambda picks the three values that
    // LogBuildingUpgrade shares with the bucket stand.
    GameEvents::BuildingUpgraded.Add(this, [this](const std::shared_ptr<BuildingData>& building) {
        const BuildingSave& saved = building->BuildingSave;
        LogBuildingUpgrade(saved.DefId, saved.Uid, saved.Level);
    });
    // The event has no arguments. The bucket total from the save serves as the level, and the
    // instance is 0.
    GameEvents::BucketsUpgrade.Add(
        this, [this] { LogBuildingUpgrade(Constants::BucketStand, 0, App::CurrentSaveData().BucketSave.Total); });
}

// Common end of the events sent here. It builds the envelope, sends it if there is a target, and
// writes it to the log if LogToConsole is set; the two do not depend on each other.
void DwhAnalyticsManager::SendEnvelope(const std::string& eventName, Value eventData)
{
    // Read for each event, so that an event carries the token the session has at that time.
    const LoginResponseData& login = App::BackendExtension().Session();
    const std::string version = Device::ApplicationVersion();
    AnalyticsData envelope{
        .event_type = eventName,
        .game_session = {login.AuthenticationToken, Device::Identifier(), login.PlayerId, version, version},
        .event_data = std::move(eventData),
        .event_timestamp = Clock::UtcNow().ToString() + "+00:00",
    };
    if (!_target.empty()) {
        SendAndForget(*this,
                      {.method = "PUT",
                       .url = _target + "." + eventName,
                       .headers = {{"Authorization", "Basic " + _credential}, {"Content-Type", "application/json"}},
                       .body = ToJson(envelope)});
    }
    // The request got its own JSON above, so blanking the tokens now does not change what is sent.
    if (LogToConsole) {
        // Either of them would let a reader of the log pass for the player.
        envelope.game_session.session_token = envelope.game_session.device_token = "";
        Log::Debug(fmt::format("Analytics Send Data - {} - Data: {}", eventName, ToJson(envelope)));
    }
}

void DwhAnalyticsManager::LogRegistration()
{
    // Members not named here keep the defaults of the record, such as the device and the platform.
    Send("registration", AnalyticsEventRegistration{.country = Device::SystemLanguage(),
                                                    .language = Device::SystemLanguage(),
                                                    .register_time = Saturate<int>(Clock::UtcNow().ToUnixSeconds()),
                                                    .user_type = _isEditor ? "tester" : "user"});
}

void DwhAnalyticsManager::LogCapabilities()
{
    // OpenGL ES cannot tell the size of the graphics memory, so that stays 0.
    Send("capabilities", AnalyticsEventCapabilities{.device_model = Device::Model(),
                                                    .dpi = Device::ScreenDensity(),
                                                    .system_memory_size = Device::SystemMemoryMegabytes(),
                                                    .language = Device::SystemLanguage(),
                                                    .os = Device::Platform(),
                                                    .os_version = Device::OperatingSystem(),
                                                    .resolution_x = Screen::Width(),
                                                    .resolution_y = Screen::Height()});
}

// These wait for the end of loading, unlike the first-session events, which Initialize sends
// itself. They go out on every LoadingCompleted.
void DwhAnalyticsManager::LoadingCompleted()
{
    LogLogin();
    LogAttributionIdObtained(GetService<AttributionService>().InstallationId());
    LogDeviceAdvertisingId();
}

void DwhAnalyticsManager::LogLogin()
{
    Send("login", AnalyticsEventLogin{.app_version_client = Device::ApplicationVersion()});
}

// The warehouse gets the event even with an empty id, the backend only with a real one.
void DwhAnalyticsManager::LogAttributionIdObtained(const std::string& attributionId)
{
    Send("appsflyer_id_obtained", AnalyticsEventAttributionIdObtained{attributionId});
    if (attributionId.empty())
        return Log::Error("The attribution id is empty, so the backend event cannot be sent");
    App::BackendExtension().EventTracking().Send(AttributionIdObtainedEvent(attributionId));
}

// The identifier arrives through a callback. If the request fails, a warning is logged and no
// event is sent.
void DwhAnalyticsManager::LogDeviceAdvertisingId()
{
    const auto send = [this](const AdvertisingIdentifier& answer) {
        if (!answer.error.empty())
            return Log::Warning("RequestAdvertisingIdentifierAsync failed! error=" + answer.error);
        // The record asks the reverse question: tracking enabled gives disabled = false.
        Send("device_ad_id_obtained", AnalyticsEventDeviceAdvertisingId{.device_ad_id = answer.advertisingIdentifier,
                                                                        .disabled = !answer.isTrackingEnabled});
    };
    AdvertisingIdentifierManager::GetAdvertisingIdentifier({this, send});
}

void DwhAnalyticsManager::LogAdStarted(const std::string& placement)
{
    Send("ad_placement_start", AnalyticsEventAdStart{placement});
}

// An end can come without a start, when AdsExtension finds no video ready.
void DwhAnalyticsManager::LogAdEnd(const std::string& placement, const std::string& reason)
{
    Send("ad_placement_end", AnalyticsEventAdEnd{placement, reason});
}

void DwhAnalyticsManager::LogLevelUp()
{
    Send("level_up", AnalyticsGameEventLevelUp{App::Player().GetCurrentLevel()});
}

// The id and the number of milestones come from the character's save, so the character itself is
// not used.
void DwhAnalyticsManager::LogCharacterMilestone(const Ref<CityCharacter>&,
                                                const std::shared_ptr<CityCharacterSave>& character,
                                                const Prices& rewards)
{
    const auto lines = PrepareResourceList(rewards);
    Send("character_milestone",
         AnalyticsGameCharacterMilestone{character->CharacterId, character->MilestonesCompleted, lines});
    LogCall("LogCharacterMilestone", character->CharacterId, character->MilestonesCompleted, PrintResourceList(lines));
}

void DwhAnalyticsManager::LogCityPartMilestone(const std::string& cityPartId, int milestone, const Prices& rewards)
{
    const auto lines = PrepareResourceList(rewards);
    Send("district_milestone", AnalyticsGameEventCityPartMilestone{cityPartId, milestone, lines});
    LogCall("LogCityPartMilestone", cityPartId, milestone, PrintResourceList(lines));
}

// Passes hearts as hearts_after and change as hearts_change; both are ints, so the order matters.
void DwhAnalyticsManager::LogHeartJobEnded(const Ref<CityCharacter>& character, int hearts, int change,
                                           const std::string& reason, const Prices& rewards)
{
    const auto lines = PrepareResourceList(rewards);
    Send("character_hearts_complete",
         AnalyticsGameEventCharacterHeartsComplete{character->Id, lines, hearts, change, reason});
    LogCall("LogHeartJobEnded", character->Id, hearts, change, reason, PrintResourceList(lines));
}

void DwhAnalyticsManager::LogStorageFull()
{
    // Events at 0, 4 and 11 seconds send the first and the last. The dropped one does not move the
    // stored time, so a steady stream still gets through once every 10 seconds. The first event
    // always passes, as no time is stored yet.
    if (_lastFullStorageEvent && Clock::Now() < _lastFullStorageEvent->AddSeconds(SecondsBetweenStorageEvents))
        return;
    _lastFullStorageEvent = Clock::Now();
    Send("storage_full", AnalyticsGameEventStorageFull{Storage::CurrentLevel()});
    LogCall("LogStorageFull", Storage::CurrentLevel());
}

void DwhAnalyticsManager::LogBuildingSpeedup(const std::shared_ptr<BuildingData>& building, int gemCost)
{
    const BuildingSave& saved = building->BuildingSave;
    // The record's type is not given, so it goes out empty.
    Send("speedup_building", AnalyticsGameEventSpeedupBuilding{saved.DefId, saved.Uid, gemCost});
    LogCall("LogBuildingSpeedup", saved.DefId, saved.Uid, gemCost);
}

// Serves placed buildings and the bucket stand alike; Subscribe supplies the values for each.
void DwhAnalyticsManager::LogBuildingUpgrade(const std::string& buildingId, int instanceId, int level)
{
    Send("upgrade_building", AnalyticsGameEventUpgradeBuilding{buildingId, instanceId, level});
    LogCall("LogBuildingUpgrade", buildingId, instanceId, level);
}

// Here after is the balance as it stands, without AmountAfter, so the change is not added to it.
// The level is the player's, not that of the object. A change of 0 is sent as "spend".
void DwhAnalyticsManager::LogGemsChanged(int amount, const std::string& objDefId, int objInsId,
                                         const std::string& actionType)
{
    Send("gems", AnalyticsGameEventGemUse{.action = amount > 0 ? "earn" : "spend",
                                          .amount = amount,
                                          .after = App::Resources().GetResourceAmount(Constants::Gem),
                                          .def_id = objDefId,
                                          .instance_id = objInsId,
                                          .type = actionType,
                                          .level = App::Player().GetCurrentLevel()});
    LogCall("LogGemsChanged", amount, objDefId, actionType);
}

void DwhAnalyticsManager::LogCustomCandyCreated(const std::string& buildingId, const std::string& candyId,
                                                const Prices& ingredients)
{
    const auto lines = PrepareResourceList(ingredients);
    // The 0 is the instance id, which the event does not provide.
    Send("finish_custom_candy", AnalyticsGameEventFinishCustomCandy{buildingId, 0, lines, candyId});
    LogCall("LogCustomCandyCreated", buildingId, candyId, PrintResourceList(lines));
}

void DwhAnalyticsManager::LogMarketBuy(const Price& bought, const Prices& cost)
{
    const auto lines = PrepareResourceList(cost);
    // The bought item goes through AmountAfter like the lines of the cost, from the amounts held
    // when the event arrives.
    Send("shop_buy", AnalyticsGameEventShopBuy{bought.Resource, bought.Amount, AmountAfter(bought), lines});
    LogCall("LogMarketBuy", bought.Resource, bought.Amount, PrintResourceList(lines));
}

} // namespace grellan
