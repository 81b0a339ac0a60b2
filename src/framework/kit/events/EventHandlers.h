#pragma once

#include "framework/Log.h"
#include "framework/kit/events/IEvent.h"
#include "host/core/TypeName.h"

namespace grellan {

class EventAggregator;

// One group of an aggregator: the handlers filed under one event type with one order number.
class EventHandlers {
public:
    // A handler that the group has already keeps its first registration.
    template <class T>
    void Add(EventHandler<T> handler, bool invokeOnce, bool disposeIfTargetIsNull)
    {
        Add(typeid(T), std::make_shared<HandlerProperties<T>>(std::move(handler), invokeOnce, disposeIfTargetIsNull));
    }

    template <class T>
    void RemoveAll(const EventHandler<T>& handler)
    {
        RemoveAll(HandlerProperties<T>(handler, false, false));
    }

    // One pass. Each set of handlers runs as it stood when its turn came.
    void Trigger(const IEvent& event, EventAggregator& aggregator);

private:
    struct ITypeHandler {
        virtual ~ITypeHandler() = default;
        virtual bool CompareHandler(const ITypeHandler& other) const = 0;
        virtual void Invoke(const IEvent& event) = 0;

        bool InvokeOnce = false;
        bool IsDisposable = false;
    };

    template <class T>
    class HandlerProperties final : public ITypeHandler {
    public:
        HandlerProperties(EventHandler<T> handler, bool invokeOnce, bool disposeIfTargetIsNull)
            : _handler(std::move(handler)), _disposeIfTargetIsNull(disposeIfTargetIsNull)
        {
            InvokeOnce = invokeOnce;
        }

        bool CompareHandler(const ITypeHandler& other) const override
        {
            const auto* sibling = dynamic_cast<const HandlerProperties*>(&other);
            return sibling && !IsDisposable && sibling->_handler == _handler;
        }

        void Invoke(const IEvent& event) override
        {
            const T* typed = dynamic_cast<const T*>(&event);
            if (!typed || IsDisposable)
                return;
            IsDisposable = InvokeOnce || (_disposeIfTargetIsNull && !_handler);
            try {
                _handler(*typed);
            } catch (const std::exception& exception) {
                Log::Error(fmt::format("<b>Exception occurred while aggregating {0} event:</b>\n{1}", TypeName<T>(),
                                       exception.what()));
            }
        }

    private:
        EventHandler<T> _handler;
        bool _disposeIfTargetIsNull;
    };

    struct HandlerSet {
        std::type_index type;
        std::vector<std::shared_ptr<ITypeHandler>> handlers;
    };

    void Add(std::type_index type, std::shared_ptr<ITypeHandler> handler);
    void RemoveAll(const ITypeHandler& handler);

    std::vector<HandlerSet> _items;
};

} // namespace grellan
