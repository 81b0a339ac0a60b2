#pragma once

#include "framework/kit/application/ModuleContext.h"
#include "framework/kit/events/EventAggregator.h"
#include "host/scene/Component.h"

namespace grellan {

// A component that talks through the aggregator of the context T.
template <std::derived_from<ModuleContext> T>
class TamberSceneBehavior : public Component {
    CLASS(TamberSceneBehavior, Component);

public:
    // One context serves all components of this T.
    static void Inject(T& context) { PerRun<Shared>()._context = &context; }
    static T& Context() { return *PerRun<Shared>()._context; }

protected:
    template <class E>
    void RegisterEvent(EventHandler<E> handler)
    {
        Aggregator().Register(std::move(handler));
    }

    template <class E>
    void UnregisterEvent(const EventHandler<E>& handler)
    {
        Aggregator().Unregister(handler);
    }

    void TriggerEvent(const IEvent& eventData) { Aggregator().Trigger(eventData); }

    template <std::derived_from<IEvent> E>
    void TriggerEventAsync(E eventData)
    {
        Aggregator().TriggerAsync(std::make_shared<E>(std::move(eventData)));
    }

private:
    struct Shared {
        Ref<T> _context;
    };

    static EventAggregator& Aggregator() { return Context().EventAggregator(); }
};

} // namespace grellan
