#pragma once

#include "host/core/Callback.h"
#include "host/core/Error.h"
#include "host/core/Run.h"

#include <algorithm>
#include <vector>

namespace grellan {

// A list of callbacks, raised by calling it. A raise runs the handlers it found when it began, in the order they were
// added, and skips those whose owner is gone; so an owner need not unsubscribe in order to die.
template <class... Args>
class Event {
public:
    using Handler = Callback<void(Args...)>;

    void Add(Handler handler)
    {
        auto& handlers = Editable();
        if (handlers.size() == handlers.capacity())
            std::erase_if(handlers, [](const Handler& old) { return !old; });
        handlers.push_back(std::move(handler));
    }

    // Removes the latest subscription of this handler, if it has one.
    void Remove(const Handler& handler)
    {
        if (!_handlers)
            return;
        auto& handlers = Editable();
        const auto found = std::find(handlers.rbegin(), handlers.rend(), handler);
        if (found != handlers.rend())
            handlers.erase(std::next(found).base());
    }

    void Add(const auto& owner, auto function) { Add(Handler(owner, std::move(function))); }
    void Remove(const auto& owner, auto member) { Remove(Handler(owner, member)); }
    void Clear() { _handlers.reset(); }

    int HandlerCount() const
    {
        const auto alive = [](const Handler& handler) { return static_cast<bool>(handler); };
        return _handlers ? static_cast<int>(std::count_if(_handlers->begin(), _handlers->end(), alive)) : 0;
    }
    explicit operator bool() const { return HandlerCount() > 0; }

    void operator()(Args... args) const
    {
        if (const auto handlers = _handlers) {
            for (const Handler& handler : *handlers)
                handler(args...);
        }
    }

private:
    // The list is copied only when it changes during a raise, so raising never allocates.
    std::vector<Handler>& Editable()
    {
        if (!_handlers)
            _handlers = std::make_shared<std::vector<Handler>>();
        else if (_handlers.use_count() > 1)
            _handlers = std::make_shared<std::vector<Handler>>(*_handlers);
        return *_handlers;
    }

    std::shared_ptr<std::vector<Handler>> _handlers;
};

// An event with static storage. It forgets its handlers when the run ends.
template <class... Args>
class HubEvent : public Event<Args...> {
public:
    using typename Event<Args...>::Handler;

    void Add(Handler handler)
    {
        if (!std::exchange(_inUse, true))
            AtEndOfRun([](void* self) { *static_cast<HubEvent*>(self) = {}; }, this);
        Event<Args...>::Add(std::move(handler));
    }
    void Add(const auto& owner, auto function) { Add(Handler(owner, std::move(function))); }

private:
    bool _inUse = false;
};

template <class Signature>
class Hook;

// A question that one provider answers, for as long as it lives.
template <class Result, class... Args>
class Hook<Result(Args...)> {
public:
    constexpr explicit Hook(const char* name) : _name(name) {}

    void Provide(const auto& owner, auto function) { _provider = {owner, std::move(function)}; }

    explicit operator bool() const { return static_cast<bool>(_provider); }

    Result operator()(Args... args) const
    {
        if (!_provider)
            throw Error("Nothing provides the hook {}", _name);
        return _provider(std::forward<Args>(args)...);
    }

private:
    const char* _name;
    Callback<Result(Args...)> _provider;
};

} // namespace grellan
