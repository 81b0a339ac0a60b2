#pragma once

#include "host/core/Ref.h"

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>

namespace grellan {

template <class Signature = void()>
class Callback;

// Something to call later, on behalf of an owner: `{this, &Shop::Refresh}` or `{this, [=] { ... }}`.
// Calling an empty callback, or one whose owner is gone, does nothing. The function may ignore all arguments.
// Two callbacks are equal when they name the same member of the same object; a lambda only equals its own copies.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(const Ref<Owner>& owner, Function function) : _owner(owner.Lifetime())
    {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof function <= sizeof _member);
            std::memcpy(_member.data(), &function, sizeof function);
            _target = const_cast<std::remove_const_t<Owner>*>(owner.Get());
            _call = CallMember<Owner, Function>;
        } else {
            _closure = std::make_shared<Function>(std::move(function));
            _call = CallClosure<Function>;
        }
    }

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : Callback(Ref<Owner>(owner), std::move(function))
    {}

    explicit operator bool() const { return _owner.IsAlive(); }

    Result operator()(Args... args) const
    {
        return _owner.IsAlive() ? _call(*this, std::forward<Args>(args)...) : Result();
    }

    bool operator==(const Callback& other) const
    {
        return _owner == other._owner && _member == other._member && _closure == other._closure;
    }

private:
    template <class Owner, class Member>
    static Result CallMember(const Callback& self, [[maybe_unused]] Args... args)
    {
        Member member;
        std::memcpy(&member, self._member.data(), sizeof member);
        Owner* target = static_cast<Owner*>(self._target);
        if constexpr (std::is_invocable_v<Member, Owner*, Args...>)
            return static_cast<Result>((target->*member)(std::forward<Args>(args)...));
        else
            return static_cast<Result>((target->*member)());
    }

    template <class Function>
    static Result CallClosure(const Callback& self, [[maybe_unused]] Args... args)
    {
        // Held here because the function may overwrite the very callback that stores it.
        const auto closure = self._closure;
        auto& function = *static_cast<Function*>(closure.get());
        if constexpr (std::is_invocable_v<Function&, Args...>)
            return static_cast<Result>(function(std::forward<Args>(args)...));
        else
            return static_cast<Result>(function());
    }

    Life _owner;
    Result (*_call)(const Callback&, Args...) = nullptr;
    void* _target = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> _member{};
    std::shared_ptr<void> _closure;
};

} // namespace grellan
