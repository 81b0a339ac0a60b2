#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace grellan {

// A shared note saying whether something still exists. It outlives that something. Main thread only.
class Life {
public:
    Life() = default;
    Life(const Life& other) noexcept : _cell(other._cell)
    {
        if (_cell)
            ++_cell->holders;
    }
    Life(Life&& other) noexcept : _cell(std::exchange(other._cell, nullptr)) {}
    Life& operator=(Life other) noexcept
    {
        std::swap(_cell, other._cell);
        return *this;
    }
    ~Life()
    {
        if (_cell)
            Release();
    }

    bool IsAlive() const { return _cell && _cell->alive; }
    bool operator==(const Life&) const = default;

private:
    friend class Tracked;

    struct Cell {
        std::uint32_t holders = 1;
        bool alive = true;
    };

    void Release() noexcept;

    Cell* _cell = nullptr;
};

// The base of whatever can be pointed at by a Ref or can own a callback, tween or routine.
// A copy is a new individual: handles to the original do not follow it.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) noexcept {}
    Tracked& operator=(const Tracked&) noexcept { return *this; }
    ~Tracked();

    const Life& Lifetime() const;

protected:
    // Ends the life ahead of the destructor.
    void Expire();

private:
    mutable Life _life;
};

[[noreturn]] void ThrowDeadRef();

// A weak handle. It tests false once its target is destroyed, and using it then throws.
// T may be incomplete wherever the handle is only stored or passed on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    Ref(U* target) requires std::convertible_to<U*, T*> : _target(target), _life(target ? target->Lifetime() : Life())
    {}
    template <class U>
    Ref(const Ref<U>& other) requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
        : _target(other.Get()), _life(other.Lifetime())
    {}
    // A handle to a part or an interface of something tracked.
    Ref(T* part, const Life& life) : _target(part), _life(part ? life : Life()) {}

    explicit operator bool() const { return _life.IsAlive(); }
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!_life.IsAlive())
            ThrowDeadRef();
        return *_target;
    }

    // The same target as another class, or nothing when it is not one.
    template <class U>
    Ref<U> As() const
    {
        return {dynamic_cast<U*>(Get()), _life};
    }

    const Life& Lifetime() const { return _life; }

    // All dead handles are equal to each other and to nullptr.
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Life _life;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace grellan
