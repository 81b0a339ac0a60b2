#pragma once

#include "framework/kit/events/EventHandlers.h"

#include <map>
#include <queue>

namespace grellan {

// A typed hub. An event reaches the handlers of its class, then of its interfaces, then of IEvent, each by order
// number.
class EventAggregator {
public:
    // The handler takes a T and hears the events that are delivered as a FiledUnder.
    template <class T, class FiledUnder = T>
    void Register(EventHandler<T> handler, int customOrder = 0, bool triggerOnce = false,
                  bool disposeIfTargetIsNull = false)
    {
        if (!std::is_base_of_v<T, FiledUnder>)
            throw Error("Type {0} is not assignable from {1}", TypeName<T>(), TypeName<FiledUnder>());
        if (!handler)
            throw Error("Event handler can not be null");
        _handlersDictionary[typeid(FiledUnder)][customOrder].Add(std::move(handler), triggerOnce,
                                                                 disposeIfTargetIsNull);
    }

    template <class T>
    void Unregister(const EventHandler<T>& handler)
    {
        for (auto& [order, group] : _handlersDictionary[typeid(T)])
            group.RemoveAll(handler);
    }

    // Delivery, now or at the next dispatch. A handler that throws is logged, and the others still run.
    void Trigger(const IEvent& event);
    void Trigger(const std::shared_ptr<const IEvent>& event);
    void TriggerAsync(std::shared_ptr<const IEvent> event) { _asyncEventQueue.push(std::move(event)); }
    void DispatchAsyncEvents();

    EventPropagation& Propagation(std::type_index type) { return _propagationFlags[type]; }
    bool IsStoppedImmediately(std::type_index type) { return Propagation(type).StoppedImmediately; }

private:
    void Deliver(const IEvent& event, std::type_index as);

    std::unordered_map<std::type_index, std::map<int, EventHandlers>> _handlersDictionary;
    std::unordered_map<std::type_index, EventPropagation> _propagationFlags;
    std::queue<std::shared_ptr<const IEvent>> _asyncEventQueue;
};

} // namespace grellan
