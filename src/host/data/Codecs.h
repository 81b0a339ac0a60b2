#pragma once

#include "host/core/Math.h"
#include "host/data/AssetStore.h"
#include "host/data/EnumNames.h"
#include "host/data/Fields.h"

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

// The types that a field list can hold. References into the scene are added by host/scene/Component.h.
namespace grellan {

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Value>;

// What an exact reading takes for a number of type T: a whole one for an integer, and none past the type's range.
template <class T>
void ExpectNumberOf(const Value& value)
{
    using Limits = std::numeric_limits<T>;
    const double number = value.AsDouble();
    if constexpr (std::integral<T>) {
        if (number != std::trunc(number))
            value.Fail(fmt::format("expected a whole number, found {}", number));
        const bool inRange =
            value.GetKind() == Value::Kind::Integer
                ? std::in_range<T>(value.AsInt64())
                : number >= static_cast<double>(Limits::lowest()) && number < static_cast<double>(Limits::max()) + 1;
        if (!inRange)
            value.Fail(fmt::format("{} is past the range of a{} {}-bit integer", number,
                                   Limits::is_signed ? "" : "n unsigned", Limits::digits + Limits::is_signed));
    } else if (std::abs(number) > static_cast<double>(Limits::max())) {
        value.Fail(fmt::format("{} is past the range of a {}-bit number", number, sizeof(T) * 8));
    }
}

template <Scalar T>
struct Codec<T> {
    static void Read(T& target, const Value& value, const Reading& reading)
    {
        if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) {
            if (reading.exact)
                ExpectNumberOf<T>(value);
        }
        if constexpr (std::same_as<T, Value>)
            target = value;
        else if constexpr (std::same_as<T, std::string>)
            target = value.AsText();
        else if constexpr (std::same_as<T, bool>)
            target = value.AsBool();
        else if constexpr (std::same_as<T, float>)
            target = value.AsFloat();
        else if constexpr (std::floating_point<T>)
            target = value.AsDouble();
        else if constexpr (std::signed_integral<T>)
            target = Saturate<T>(value.AsInt64());
        else
            target = static_cast<T>(
                std::min<std::uint64_t>(std::max<std::int64_t>(value.AsInt64(), 0), std::numeric_limits<T>::max()));
    }

    static Value Write(const T& source, const Writing&) { return source; }
};

int ReadEnum(const Value& value, std::span<const std::string_view> names);

// Read by name or number, written as its number. An exact reading, as of a file that the game wrote, takes only a
// number, a whole one within an int's range, and any such number, named or not.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& target, const Value& value, const Reading& reading)
    {
        if (reading.exact)
            ExpectNumberOf<int>(value);
        target = static_cast<T>(ReadEnum(value, EnumNames<T>));
    }

    static Value Write(T source, const Writing&) { return static_cast<int>(source); }
};

void ReadAxes(std::span<double> axes, const Value& value, const Reading& reading);
Value WriteAxes(std::initializer_list<Value> axes);

// `[1, 2, 3]`, `{x: 1, y: 2, z: 3}`, or one number for every axis.
template <glm::length_t Size, class Number>
struct Codec<glm::vec<Size, Number>> {
    using Vector = glm::vec<Size, Number>;

    static void Read(Vector& target, const Value& value, const Reading& reading)
    {
        std::array<double, Size> axes{};
        for (glm::length_t i = 0; i < Size; ++i)
            axes[i] = static_cast<double>(target[i]);
        ReadAxes(axes, value, reading);
        for (glm::length_t i = 0; i < Size; ++i)
            target[i] = FromValue<Number>(axes[i]);
    }

    static Value Write(const Vector& v, const Writing&)
    {
        if constexpr (Size == 2)
            return WriteAxes({v.x, v.y});
        else if constexpr (Size == 3)
            return WriteAxes({v.x, v.y, v.z});
        else
            return WriteAxes({v.x, v.y, v.z, v.w});
    }
};

// `{x, y, z, w}`, or a list of three Euler angles.
template <>
struct Codec<Quat> {
    static void Read(Quat& target, const Value& value, const Reading& reading);
    static Value Write(const Quat& q, const Writing&) { return WriteAxes({q.x, q.y, q.z, q.w}); }
};

// What Theme::ParseColor accepts, or `[r, g, b, a]`.
template <>
struct Codec<Color> {
    static void Read(Color& target, const Value& value, const Reading& reading);
    static Value Write(const Color& c, const Writing&) { return Value::List({c.r, c.g, c.b, c.a}); }
};

template <Record T>
struct Codec<T> {
    static void Read(T& target, const Value& value, const Reading& reading)
    {
        ClassOf<T>().Read(&target, value, reading);
        if constexpr (requires { target.AfterRead(); })
            target.AfterRead();
    }

    static Value Write(const T& source, const Writing& writing)
    {
        if constexpr (requires(T record) { record.BeforeWrite(); })
            const_cast<T&>(source).BeforeWrite();
        return ClassOf<T>().Write(&source, writing);
    }

    static void Copy(T& target, const T& source, const Copying& copying)
    {
        ClassOf<T>().Copy(&target, &source, copying);
    }
};

template <class List>
struct ListCodec {
    static void Read(List& target, const Value& value, const Reading& reading)
    {
        if (reading.exact && !value.IsList())
            throw Error("expected a list, found {}", value.KindName());
        const auto& items = value.Items();
        Reset(target, items.size());
        for (std::size_t i = 0; i < std::min(items.size(), target.size()); ++i) {
            if (reading.strict) {
                ReadValue(target[i], items[i], reading);
                continue;
            }
            try {
                ReadValue(target[i], items[i], reading);
            } catch (const Error& error) {
                throw FieldError::Within(i, error);
            }
        }
    }

    static Value Write(const List& source, const Writing& writing)
    {
        std::vector<Value> items;
        items.reserve(source.size());
        for (const auto& item : source)
            items.push_back(ToValue(item, writing));
        return Value::List(std::move(items));
    }

    static void Copy(List& target, const List& source, const Copying& copying)
    {
        Reset(target, source.size());
        for (std::size_t i = 0; i < source.size(); ++i)
            CopyValue(target[i], source[i], copying);
    }

    static void Reset(List& list, [[maybe_unused]] std::size_t size)
    {
        if constexpr (requires { list.resize(size); })
            list = List(size);
    }
};

template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {};

template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> : ListCodec<std::array<T, Size>> {};

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
    using Map = std::map<std::string, T, Order>;

    static void Read(Map& target, const Value& value, const Reading& reading)
    {
        target.clear();
        for (const auto& [key, item] : value.Entries())
            ReadValue(target[key], item, reading);
    }

    static Value Write(const Map& source, const Writing& writing)
    {
        Value map = Value::Map();
        for (const auto& [key, item] : source)
            map.Entries().push_back({key, ToValue(item, writing)});
        return map;
    }

    static void Copy(Map& target, const Map& source, const Copying& copying)
    {
        target.clear();
        for (const auto& [key, item] : source)
            CopyValue(target[key], item, copying);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& target, const Value& value, const Reading& reading)
    {
        target.reset();
        if (!value.IsNull())
            ReadValue(target.emplace(), value, reading);
    }

    static Value Write(const std::optional<T>& source, const Writing& writing)
    {
        return source ? ToValue(*source, writing) : Value();
    }

    static void Copy(std::optional<T>& target, const std::optional<T>& source, const Copying& copying)
    {
        target.reset();
        if (source)
            CopyValue(target.emplace(), *source, copying);
    }
};

// A record that several owners share. It is read in place, so that AfterRead can hand out the pointer.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& target, const Value& value, const Reading& reading)
    {
        target = std::make_shared<T>();
        ReadValue(*target, value, reading);
    }

    static void ReadMissing(std::shared_ptr<T>& target, const Reading& reading) { Read(target, Value::Map(), reading); }

    static Value Write(const std::shared_ptr<T>& source, const Writing& writing)
    {
        if (source)
            return ToValue(*source, writing);
        return writing.omitAbsent ? Value() : ToValue(T(), writing);
    }

    static void Copy(std::shared_ptr<T>& target, const std::shared_ptr<T>& source, const Copying& copying)
    {
        target = source ? std::make_shared<T>() : nullptr;
        if (source)
            CopyValue(*target, *source, copying);
    }
};

// An asset is named by its path, and copies share it. One that has fields may also be written out in place.
template <Asset T>
struct Codec<std::shared_ptr<T>> {
    using Plain = std::remove_const_t<T>;

    static void Read(std::shared_ptr<T>& target, const Value& value, const Reading& reading)
    {
        if constexpr (Record<Plain>) {
            if (value.IsMap()) {
                const auto asset = std::make_shared<Plain>();
                ReadValue(*asset, value, reading);
                target = asset;
                return;
            }
        }
        const std::string& path = value.AsText();
        target = AssetStore::Find<Plain>(path);
        if (!target && !path.empty())
            value.Fail(fmt::format("there is no {} at \"{}\"", TypeName<Plain>(), path));
    }
};

// The usual `Load` of an asset that is a record in a YAML file.
template <Record T>
std::shared_ptr<T> LoadYamlAsset(const std::string& path)
{
    const Value* document = AssetStore::FindYaml(path);
    if (!document)
        return nullptr;
    const auto asset = std::make_shared<T>();
    ReadValue(*asset, *document);
    return asset;
}

} // namespace grellan
