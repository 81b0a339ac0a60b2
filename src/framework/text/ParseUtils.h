#pragma once

#include "framework/text/StringUtils.h"
#include "host/core/Math.h"

#include <fmt/core.h>
#include <string>
#include <vector>

namespace grellan {

// Comma-separated lists, as they stand in table cells. There is no quoting, and texts are not trimmed.
namespace ParseUtils {

using Texts = std::vector<std::string>;

// "true" or "false" in any letter case, with any blanks around it.
std::optional<bool> ParseBool(std::string_view text);

// Parsing drops empty parts unless told otherwise. A missing text, or a part of the wrong kind, is an error.
Texts GetArrayFromCommaString(OptionalText s, bool allowEmpty = false);
Texts GetStringArrayFromCommaString(OptionalText s);
// Each part once, in the order of first appearance.
Texts GetHashSetFromCommaString(OptionalText s);
std::vector<int> GetIntListFromCommaString(OptionalText s, bool nullToEmptyList = false);
std::vector<int> GetIntArrayFromCommaString(OptionalText s);
std::vector<float> GetFloatArrayFromCommaString(OptionalText s);
std::vector<double> GetDoubleArrayFromCommaString(OptionalText s);
std::vector<bool> GetBoolArrayFromCommaString(OptionalText s);
// "5,2-4" gives (5, 5) and (2, 4).
std::vector<Int2> ParseBuffDurations(OptionalText s);

// A comma after every element, the last one too
std::string GetStringFromListOfString(const auto& list)
{
    std::string text;
    for (const auto& element : list)
        text += fmt::format("{},", element);
    return text;
}

inline constexpr auto GetStringFromArrayString = GetStringFromListOfString<Texts>;
inline constexpr auto GetStringFromHashSetString = GetStringFromListOfString<Texts>;
inline constexpr auto GetStringFromHashSet = GetStringFromListOfString<Texts>;

std::string GetCommaStringFromDictionary(const auto& dictionary)
{
    std::string text;
    for (const auto& [key, value] : dictionary)
        text += fmt::format("{0}:{1},", key, value);
    return text;
}

// Commas between the elements only
std::string GetCommaStringFromList(const auto& list)
{
    std::string text = GetStringFromListOfString(list);
    if (!text.empty())
        text.pop_back();
    return text;
}

std::string GetCommaStringFromArray(const auto& array)
{
    return GetCommaStringFromList(array);
}

} // namespace ParseUtils

} // namespace grellan
