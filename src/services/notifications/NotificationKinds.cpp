/*
 * Decides for each kind of notification whether it applies and when it is due, reading the save
 * data, the definitions and the game's managers. The base class asks these overrides when the game
 * is paused or quits, so each answer reflects the state at the moment of leaving.
 */
#include "services/notifications/NotificationKinds.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerUnlockBehaviour.h"
#include "game/economy/buildings/BuildingManager.h"
#include "game/economy/trade/VendorManager.h"
#include "game/save/SaveData.h"
#include "host/core/Clock.h"

namespace grellan {

void AfterExitNotification::OnPause(bool paused)
{
    // Resuming arrives here as false and must schedule nothing.
    if (paused)
        CreateAndSchedule();
}

DateTime AfterDaysNotification::GetScheduledTime() const
{
    return Clock::Now() + TimeSpan::FromDays(AddDays);
}

bool AllFactoriesFinishedNotification::CanSchedule() const
{
    return App::BuildingManager().IsAnyBuildingProducting();
}

// CreateAndSchedule asks CanSchedule first, so on that path the latest end time is requested only
// while some building is producing.
DateTime AllFactoriesFinishedNotification::GetScheduledTime() const
{
    return App::BuildingManager().GetLatestBuildingProductionEndDateTime();
}

bool HeartJobReadyNotification::CanSchedule() const
{
    const CharacterInFactorySave& visit = App::CurrentSaveData().CharacterInFactorySave;
    // Both must hold: a character already chosen, or an activation time already set, rules the
    // notification out, because the time below is counted from the start of the wait alone.
    return visit.CharacterId.empty() && visit.ActivationTimeUtcTick <= 0;
}

DateTime HeartJobReadyNotification::GetScheduledTime() const
{
    const DateTime waitBegan(App::CurrentSaveData().CharacterInFactorySave.TriggerTimeStartUtcTick, DateTimeKind::Utc);
    const float wait = App::Definitions().GetVariableDefinition(Constants::CharacterFactoryJob).FloatValue;
    // The saved tick is UTC, while delivery times are on the local clock, so the sum is converted
    // last.
    return waitBegan.AddSeconds(wait).ToLocalTime();
}

DateTime NewMarketNotification::GetScheduledTime() const
{
    const auto& refresh = App::CurrentSaveData().MarketSave.MarketRefresh;
    // With no refresh in the save the time left is zero, which makes the notification due now
    // unless MinimalScheduleMinutes pushes it later.
    return Clock::Now() + (refresh ? refresh->DurationLeft() : TimeSpan());
}

// VendorDailyNotification inherits this check, so it too waits for the feature to be unlocked.
bool VendorNotification::CanSchedule() const
{
    return App::PlayerUnlockBehaviour().IsFeatureUnlocked(Constants::Vendor);
}

DateTime VendorDailyNotification::GetScheduledTime() const
{
    const DateTime now = Clock::Now();
    const DateTime opening = now.Date() + TimeSpan::FromHours(VendorManager::HourOffset);
    return now.Hour() <= VendorManager::HourOffset ? opening : opening + TimeSpan::FromDays(1);
}

} // namespace grellan
