/*
 * Writes tracking events to the debug log, each service under its own tag, and answers the other
 * requests locally.
 */
#include "app/standins/StandInTracking.h"

#include "framework/Log.h"
#include "host/data/Json.h"
#include "host/net/Encoding.h"
#include "host/platform/Device.h"

namespace grellan {

void StandInAttribution::Start()
{
    // Derived from the device identifier, so the same device keeps its id without storage.
    _installationId = Md5("attribution " + Device::Identifier());
}

void StandInAttribution::SendEvent(const std::string& name, const Value& values)
{
    Log::Debug(name + " " + PrintJson(values), "Attribution");
}

void StandInAnalytics::LogEvent(const std::string& name, const Value& parameters)
{
    Log::Debug(name + " " + PrintJson(parameters), "Analytics");
}

void StandInSocial::Initialize(Callback<> completed)
{
    // Set before the callback, which may already ask IsInitialized.
    _initialized = true;
    completed();
}

void StandInSocial::ActivateApp()
{
    Log::Debug("App activated", "Social");
}

void StandInAdvertisingId::Request(Response onResponse)
{
    // The response runs on the new thread, not the caller's. A jthread joins when destroyed, so
    // this object's end waits for it.
    _answering.emplace_back(std::move(onResponse), "00000000-0000-0000-0000-000000000000", true, "");
}

} // namespace grellan
