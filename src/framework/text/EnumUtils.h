/*
 * Turns text into enum values and remembers the result for each spelling, hits and misses apart,
 * so that a repeated text is parsed only once. TryToEnum falls back to a default value, while
 * ToEnum throws with the id of the record and refuses some texts before it asks the cache.
 */
#pragma once

#include "framework/text/StringUtils.h"
#include "host/core/Error.h"
#include "host/core/Run.h"
#include "host/core/Strings.h"
#include "host/core/TypeName.h"
#include "host/data/EnumNames.h"

#include <map>
#include <set>

namespace grellan {

// Remembers which texts name a member of T, by name in any letter case or by number, and which do not.
template <class T>
class EnumCache {
public:
    static bool TryToEnum(OptionalText text, T& parsedValue, T defaultValue)
    {
        // A missing or empty text never reaches the cache; parsedValue is set to the default, as
        // for every other failure.
        const auto found = text && !text->empty() ? PerRun<EnumCache>().Find(*text) : std::nullopt;
        parsedValue = found.value_or(defaultValue);
        return found.has_value();
    }

private:
    std::optional<T> Find(std::string_view text)
    {
        if (const auto known = Cache.find(text); known != Cache.end())
            return known->second;
        if (MissingValues.contains(text))
            return std::nullopt;

        const auto number = ParseNumber<int>(text);
        // A text that parses as a number is taken as the value itself, without a search for a
        // member; other texts are trimmed and looked up by name.
        const auto parsed = number ? static_cast<T>(*number) : ParseEnum<T>(Trim(text));
        if (parsed)
            Cache.emplace(text, *parsed);
        else
            MissingValues.emplace(text);
        return parsed;
    }

    // The key is the text as given, so "Red" and "red" take two entries. std::less<> allows lookup
    // by string_view without building a string.
    std::map<std::string, T, std::less<>> Cache;
    std::set<std::string, std::less<>> MissingValues;
};

namespace EnumUtils {

template <class T>
bool TryToEnum(OptionalText value, T& parsedValue, T defaultValue = {})
{
    return EnumCache<T>::TryToEnum(value, parsedValue, defaultValue);
}

// The strict form. The id names the record being read, for the message.
template <class T>
T ToEnum(OptionalText value, std::string_view id)
{
    if (!value)
        throw Error("ToEnum doesn't support null value! id: {}", id);
    if (value->empty())
        throw Error("ToEnum doesn't support empty string as value! id: {}", id);
    // This has to come before TryToEnum, which trims names and would accept the blanks.
    if (StringUtils::StartsOrEndsWithWhitespace(*value))
        throw Error("ToEnum doesn't support whitespace around the value: \"{}\"! id: {}", *value, id);
    T parsed{};
    if (!TryToEnum(value, parsed))
        throw Error("Failed to parse value: {0} to enum: {1}! id: {2}", *value, TypeName<T>(), id);
    return parsed;
}

} // namespace EnumUtils

} // namespace grellan
