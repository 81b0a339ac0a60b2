#pragma once

#include "host/core/TypeName.h"
#include "host/data/Class.h"

#include <type_traits>

// A type names its fields once, and that list serves scene files, copies, JSON and snapshots:
//
//     struct Price {                           class ButtonClose : public ButtonAction {
//         std::string Resource;                    CLASS(ButtonClose, ButtonAction);
//         int Amount = 0;                      public:
//         FIELDS(Resource, Amount);                Ref<UIWindow> Window;
//     };                                           FIELDS(Window);
//                                                  ACTIONS(Action);
//                                              };
//
// A record may also define the public operations `void BeforeWrite()` and `void AfterRead()`.

// Names the base, whose fields come first, and makes it available as `Base`. Every component needs one.
#define CLASS(Name, ...)                                                                                               \
    friend struct ::grellan::Reflect;                                                                                  \
    using Self = Name;                                                                                                 \
    using Base = __VA_ARGS__

#define FIELDS(...) GRELLAN_DESCRIBE(Fields, GRELLAN_FIELD, __VA_ARGS__)

// Operations that scene files may bind. Each takes nothing, or one flag, number, text or enumeration.
#define ACTIONS(...) GRELLAN_DESCRIBE(Actions, GRELLAN_ACTION, __VA_ARGS__)

// The Owns... member tells a class's own list from one that it inherits.
#define GRELLAN_DESCRIBE(What, Each, ...)                                                                              \
    void Owns##What() const {}                                                                                         \
    template <class Described>                                                                                         \
    static void Describe##What([[maybe_unused]] ::grellan::Class& description)                                         \
    {                                                                                                                  \
        __VA_OPT__(GRELLAN_EXPAND(GRELLAN_EACH(Each, __VA_ARGS__)))                                                    \
    }                                                                                                                  \
    friend struct ::grellan::Reflect

#define GRELLAN_FIELD(name) description.fields.push_back(::grellan::MakeField<Described, &Described::name>(#name));
#define GRELLAN_ACTION(name)                                                                                           \
    description.actions.push_back(::grellan::MakeAction<Described>(                                                    \
        #name,                                                                                                         \
        [](auto& self, auto... argument) -> decltype(void(self.name(argument...))) { self.name(argument...); }));

#define GRELLAN_EACH(Each, first, ...) Each(first) __VA_OPT__(GRELLAN_EACH_AGAIN GRELLAN_PARENTHESES(Each, __VA_ARGS__))
#define GRELLAN_EACH_AGAIN() GRELLAN_EACH
#define GRELLAN_PARENTHESES ()
#define GRELLAN_EXPAND(...) GRELLAN_EXPAND_16(GRELLAN_EXPAND_16(GRELLAN_EXPAND_16(__VA_ARGS__)))
#define GRELLAN_EXPAND_16(...) GRELLAN_EXPAND_4(GRELLAN_EXPAND_4(GRELLAN_EXPAND_4(GRELLAN_EXPAND_4(__VA_ARGS__))))
#define GRELLAN_EXPAND_4(...) GRELLAN_EXPAND_1(GRELLAN_EXPAND_1(GRELLAN_EXPAND_1(GRELLAN_EXPAND_1(__VA_ARGS__))))
#define GRELLAN_EXPAND_1(...) __VA_ARGS__

namespace grellan {

// Specialise this to make a type usable as a field. It has `Read(T&, const Value&, const Reading&)` and may have
// `Write(const T&, const Writing&)` and `Copy(T&, const T&, const Copying&)`; without Copy, a field is assigned. One
// that declares `IgnoredOnReading` true is never read, and its key may hold anything, null included.
template <class T>
struct Codec;

template <class T>
void ReadValue(T& target, const Value& value, const Reading& reading = {})
{
    Codec<T>::Read(target, value, reading);
}

template <class T>
T FromValue(const Value& value, const Reading& reading = {})
{
    T result{};
    ReadValue(result, value, reading);
    return result;
}

template <class T>
Value ToValue(const T& source, const Writing& writing = {})
{
    if constexpr (requires { Codec<T>::Write(source, writing); })
        return Codec<T>::Write(source, writing);
    else
        return {};
}

template <class T>
void CopyValue(T& target, const T& source, const Copying& copying)
{
    if constexpr (requires { Codec<T>::Copy(target, source, copying); })
        Codec<T>::Copy(target, source, copying);
    else
        target = source;
}

// A copy of the listed fields that shares no record with the original.
template <class T>
T DeepCopy(const T& source)
{
    T copy{};
    CopyValue(copy, source, {});
    return copy;
}

// What the codec declares, and false where it declares nothing.
template <class T>
constexpr bool IsIgnoredOnReading()
{
    if constexpr (requires { Codec<T>::IgnoredOnReading; })
        return Codec<T>::IgnoredOnReading;
    return false;
}

template <class T>
inline constexpr Type TypeOf = {
    typeid(T),
    [](void* target, const Value& value, const Reading& reading) {
        ReadValue(*static_cast<T*>(target), value, reading);
    },
    [] {
        void (*readMissing)(void*, const Reading&) = nullptr;
        if constexpr (requires(T & target, const Reading& reading) { Codec<T>::ReadMissing(target, reading); })
            readMissing = [](void* target, const Reading& reading) {
                Codec<T>::ReadMissing(*static_cast<T*>(target), reading);
            };
        return readMissing;
    }(),
    [](const void* source, const Writing& writing) { return ToValue(*static_cast<const T*>(source), writing); },
    [](void* target, const void* source, const Copying& copying) {
        CopyValue(*static_cast<T*>(target), *static_cast<const T*>(source), copying);
    },
    IsIgnoredOnReading<T>(),
};

template <class T, auto Member>
Field MakeField(std::string_view name)
{
    using FieldType = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
    return {name, TypeOf<FieldType>, [](void* instance) -> void* { return &(static_cast<T*>(instance)->*Member); }};
}

// Becomes whatever the action takes.
struct ActionArgument {
    const Value* value;

    template <class T>
    operator T() const requires(std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>)
    {
        return FromValue<T>(*value);
    }
};

template <class T, class Call>
Action MakeAction(std::string_view name, Call)
{
    return {name, [](void* instance, [[maybe_unused]] const Value& argument) {
                if constexpr (std::is_invocable_v<Call, T&>)
                    Call()(*static_cast<T*>(instance));
                else
                    Call()(*static_cast<T*>(instance), ActionArgument{&argument});
            }};
}

template <class T>
const Class& ClassOf();

// The one friend of every described class.
struct Reflect {
    template <class T>
    static constexpr bool NamesItsBase()
    {
        if constexpr (requires { typename T::Self; })
            return std::same_as<typename T::Self, T>;
        return false;
    }

    template <class T>
    static constexpr bool HasFields()
    {
        if constexpr (requires { &T::OwnsFields; })
            return std::same_as<decltype(&T::OwnsFields), void (T::*)() const>;
        return false;
    }

    template <class T>
    static constexpr bool HasActions()
    {
        if constexpr (requires { &T::OwnsActions; })
            return std::same_as<decltype(&T::OwnsActions), void (T::*)() const>;
        return false;
    }

    template <class T>
    static Class Describe()
    {
        Class description;
        description.name = TypeName<T>();
        if constexpr (NamesItsBase<T>()) {
            using Base = typename T::Base;
            description.base = &ClassOf<Base>();
            description.toBase = [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); };
        }
        if constexpr (std::is_default_constructible_v<T>)
            description.create = []() -> void* { return new T(); };
        if constexpr (HasFields<T>())
            T::template DescribeFields<T>(description);
        if constexpr (HasActions<T>())
            T::template DescribeActions<T>(description);
        return description;
    }
};

template <class T>
concept Record = Reflect::HasFields<T>() || Reflect::NamesItsBase<T>();

template <class T>
const Class& ClassOf()
{
    static const Class description = Reflect::Describe<T>();
    return description;
}

} // namespace grellan

#include "host/data/Codecs.h"
