/*
 * Looks up an event's class in the registered table and passes its name and converted data to the
 * service. An event of an unregistered class is dropped with a warning.
 */
#include "backend/tracking/DwhEventTracking.h"

#include "framework/Log.h"

namespace grellan {

DwhEventTracking::DwhEventTracking(grellan::DwhService& dwhService) : _dwhService(dwhService)
{
    AddEventsFromAssembly<AdvertisingIdEvent>();
}

std::optional<std::string> DwhEventTracking::TryGetEventName(const std::type_info& eventType, bool logWarning) const
{
    // The match is on the exact type; a registered base class does not count.
    if (const auto found = _eventClasses.find(eventType); found != _eventClasses.end())
        return found->second.attribute.EventName;
    if (logWarning)
        Log::Warning(fmt::format("Class '{}' has no Event attribute and will not be send!", TypeName(eventType)));
    return std::nullopt;
}

void DwhEventTracking::Send(const DwhEventBase& dwhEvent)
{
    if (const auto name = TryGetEventName(typeid(dwhEvent), true))
        _dwhService.SendEvent(*name, PrepareEventData(*name, dwhEvent));
}

Value DwhEventTracking::PrepareEventData(const std::string&, const DwhEventBase& dwhEvent) const
{
    // Throws for an unregistered class, so the name lookup in Send has to come first.
    return _eventClasses.at(typeid(dwhEvent)).write(dwhEvent);
}

void DwhEventTracking::WarnOfMissingAttribute(const std::type_info& eventType)
{
    Log::Warning(fmt::format("Class '{}' has no Event attribute!", TypeName(eventType)));
}

} // namespace grellan
