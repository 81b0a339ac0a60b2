#pragma once

#include "host/core/DateTime.h"
#include "host/core/Run.h"
#include "host/data/Fields.h"

#include <any>

namespace grellan {

// How every body for the backend is written.
inline constexpr Writing JsonSerializerSettings{.omitAbsent = true};

// "2026-01-05T12:00:00Z". Every date on the wire is UTC, whether it says so or not.
struct BackendDateFormat {
    static void Read(DateTime& target, const Value& value, const Reading&);
    static Value Write(DateTime source, const Writing&);
};

template <>
struct Codec<DateTime> : BackendDateFormat {};

// Reads the "Data" of an envelope as the record that its name stands for. Each Kind of envelope has its own names.
template <class Kind>
class PolymorphicConverter {
public:
    using Mapping = std::map<std::string, std::any (*)(const Value&), std::less<>>;

    static const Mapping& GetSubTypeCustomMapping() { return PerRun<Registered>().mapping; }

    template <class TData>
    static void Add(const std::string& name)
    {
        PerRun<Registered>().mapping[name] = [](const Value& data) -> std::any {
            return FromValue<TData>(data, {.strict = false});
        };
    }

    // Empty for a name that nobody registered.
    static std::any ReadData(std::string_view name, const Value& data)
    {
        const Mapping& mapping = GetSubTypeCustomMapping();
        const auto found = mapping.find(name);
        return found == mapping.end() || data.IsNull() ? std::any() : found->second(data);
    }

private:
    struct Registered {
        Mapping mapping;
    };
};

} // namespace grellan
