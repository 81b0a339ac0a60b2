/*
 * Keeps a table from event class to declared name and conversion function. AddEventsFromAssembly
 * fills it at compile-time-known types, and Send later consults it with the runtime type of the
 * event. Classes must therefore be registered before their events are sent.
 */
#pragma once

#include "backend/tracking/DwhEvents.h"
#include "backend/tracking/DwhService.h"
#include "backend/wire/BackendJson.h"

#include <typeindex>

namespace grellan {

// Sends typed events under the names that their classes declare.
class DwhEventTracking : public Tracked {
public:
    explicit DwhEventTracking(grellan::DwhService& dwhService);
    virtual ~DwhEventTracking() = default;

    grellan::DwhService& DwhService() const { return _dwhService; }

    // Registers the event classes of one module.
    template <std::derived_from<DwhEventBase>... Events>
    void AddEventsFromAssembly()
    {
        (AddEvent<Events>(), ...);
    }

    std::optional<std::string> TryGetEventName(const std::type_info& eventType, bool logWarning) const;
    virtual void Send(const DwhEventBase& dwhEvent);

protected:
    virtual Value PrepareEventData(const std::string& eventName, const DwhEventBase& dwhEvent) const;

private:
    struct EventClass {
        DwhEventAttribute attribute;
        Value (*write)(const DwhEventBase&);
    };

    template <class T>
    void AddEvent()
    {
        // An Attribute inherited from a base class passes this test too, so such an event shares
        // the base's name.
        if constexpr (requires { T::Attribute; }) {
            // The lambda captures nothing, so it converts to a plain function pointer. Its cast
            // holds because the entry is keyed by T itself. Registering T again overwrites the
            // entry.
            _eventClasses[typeid(T)] = {T::Attribute, [](const DwhEventBase& event) {
                                            return ToValue(static_cast<const T&>(event), JsonSerializerSettings);
                                        }};
        } else {
            WarnOfMissingAttribute(typeid(T));
        }
    }
    static void WarnOfMissingAttribute(const std::type_info& eventType);

    grellan::DwhService& _dwhService;
    std::map<std::type_index, EventClass> _eventClasses;
};

} // namespace grellan
