#include "framework/kit/events/EventHandlers.h"

#include "framework/kit/events/EventAggregator.h"
#include "host/core/Lists.h"

namespace grellan {

void EventHandlers::Trigger(const IEvent& event, EventAggregator& aggregator)
{
    const auto isStopped = [&] { return aggregator.IsStoppedImmediately(typeid(event)); };
    bool stopped = false;
    // By index and on copies, since a handler may register and unregister others.
    for (std::size_t set = 0; set < _items.size() && !stopped; ++set) {
        const auto handlers = _items[set].handlers;
        for (std::size_t i = 0; i < handlers.size() && !stopped; ++i) {
            handlers[i]->Invoke(event);
            stopped = isStopped();
        }
        std::erase_if(_items[set].handlers, [](const auto& handler) { return handler->IsDisposable; });
    }
}

void EventHandlers::Add(std::type_index type, std::shared_ptr<ITypeHandler> handler)
{
    HandlerSet* set = FindBy(_items, &HandlerSet::type, type);
    if (!set)
        set = &_items.emplace_back(HandlerSet{type, {}});
    if (std::ranges::none_of(set->handlers, [&](const auto& known) { return known->CompareHandler(*handler); }))
        set->handlers.push_back(std::move(handler));
}

void EventHandlers::RemoveAll(const ITypeHandler& handler)
{
    for (HandlerSet& set : _items)
        std::erase_if(set.handlers, [&](const auto& known) { return known->CompareHandler(handler); });
}

} // namespace grellan
