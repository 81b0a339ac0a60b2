/*
 * Passes claimed level-ups to the analytics service. Initialize subscribes, starts the dependency
 * check in the background and completes at once, so startup does not wait for the check.
 */
#include "services/analytics/AnalyticsServiceExtension.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/Log.h"
#include "game/economy/PlayerController.h"
#include "host/services/AnalyticsService.h"

namespace grellan {

namespace {

// The outcome is only logged. Two errors are written on failure: the first carries the status, the
// second names the extension.
Routine CheckDependencies()
{
    const DependencyStatus status = co_await GetService<AnalyticsService>().CheckAndFixDependencies();
    if (status == DependencyStatus::Available) {
        Log::Debug("AnalyticsServiceExtension initialized");
    } else {
        Log::Error(fmt::format("Could not resolve all dependencies of the analytics service: {}", EnumName(status)));
        Log::Error("AnalyticsServiceExtension failed to initialize");
    }
}

} // namespace

void AnalyticsServiceExtension::Initialize(CompletionCallback onComplete, FailureCallback)
{
    GameEvents::PlayerLevelUpClaimed.Add(this, &AnalyticsServiceExtension::LogLevelUp);
    StartRoutine(this, CheckDependencies());
    onComplete();
}

// Reads the level from the player when the event arrives, because PlayerLevelUpClaimed brings no
// arguments.
void AnalyticsServiceExtension::LogLevelUp()
{
    const Value parameters = Value::Map({{AnalyticsService::ParameterLevel, App::Player().GetCurrentLevel()}});
    GetService<AnalyticsService>().LogEvent(AnalyticsService::EventLevelUp, parameters);
    Log::Debug("AnalyticsServiceExtension.LogLevelUp");
}

} // namespace grellan
