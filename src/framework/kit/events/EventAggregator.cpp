#include "framework/kit/events/EventAggregator.h"

namespace grellan {

void EventAggregator::Trigger(const IEvent& event)
{
    Deliver(event, typeid(event));
    for (const std::type_index type : event.Interfaces())
        Deliver(event, type);
    if (typeid(event) != typeid(IEvent))
        Deliver(event, typeid(IEvent));
}

void EventAggregator::Trigger(const std::shared_ptr<const IEvent>& event)
{
    if (!event)
        throw Error("Event trigger argument is null");
    Trigger(*event);
}

void EventAggregator::DispatchAsyncEvents()
{
    while (!_asyncEventQueue.empty()) {
        const auto event = std::move(_asyncEventQueue.front());
        _asyncEventQueue.pop();
        Trigger(event);
    }
}

void EventAggregator::Deliver(const IEvent& event, std::type_index as)
{
    Propagation(as) = {};
    for (auto& [order, group] : _handlersDictionary[as]) {
        group.Trigger(event, *this);
        if (Propagation(as).Stopped)
            return;
    }
}

} // namespace grellan
