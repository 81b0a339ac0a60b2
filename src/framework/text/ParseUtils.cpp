/*
 * Splits comma-separated text and converts its parts. The typed list functions check for a missing
 * text through Required, so that the error has their own wording, and then hand a parser for one
 * part to ParseEach. That splits through GetArrayFromCommaString, which drops empty parts, so an
 * empty text gives an empty list.
 */
#include "framework/text/ParseUtils.h"

#include "host/core/Error.h"
#include "host/core/Lists.h"
#include "host/core/Strings.h"

namespace grellan {

namespace ParseUtils {

namespace {

// The result is a view into the caller's text and holds no copy.
std::string_view Required(OptionalText s, const char* complaint)
{
    if (!s)
        throw Error(complaint);
    return *s;
}

std::optional<Int2> ParseRange(std::string_view text)
{
    // A leading minus makes the text a single number: "2-4" gives (2, 4), "5" gives (5, 5) and
    // "-3" gives (-3, -3).
    const bool isRange = !text.starts_with('-') && text.find('-') != text.npos;
    const Texts ends = isRange ? Split(text, '-') : Texts(2, std::string(text));
    const auto from = ParseNumber<int>(ends[0]);
    const auto to = ParseNumber<int>(ends[1]);
    return from && to ? std::optional(Int2(*from, *to)) : std::nullopt;
}

// T is deduced from the parser. One bad part discards the whole list, since the function throws
// instead of skipping it.
template <class T>
std::vector<T> ParseEach(OptionalText s, std::optional<T> (*parse)(std::string_view), std::string_view complaint)
{
    std::vector<T> values;
    for (const std::string& part : GetArrayFromCommaString(s)) {
        const auto value = parse(part);
        // The message quotes the whole text, not just the failing part. Reading *s is fine here,
        // because a missing text has already thrown in the split.
        if (!value)
            throw Error("{}{}", complaint, *s);
        values.push_back(*value);
    }
    return values;
}

constexpr const char* MissingIntList = "ParseUtils GetIntListFromCommaString is null";

} // namespace

std::optional<bool> ParseBool(std::string_view text)
{
    if (EqualsIgnoringCase(Trim(text), "True"))
        return true;
    if (EqualsIgnoringCase(Trim(text), "False"))
        return false;
    // Other spellings, such as "1" or "yes", are no bool.
    return std::nullopt;
}

Texts GetArrayFromCommaString(OptionalText s, bool allowEmpty)
{
    Texts parts = Split(Required(s, "ParseUtils GetStringListFromCommaString is null"), ',');
    // "a,,b" gives a and b, or three parts with allowEmpty. A part made of blanks is not empty and
    // stays.
    if (!allowEmpty)
        std::erase(parts, "");
    return parts;
}

Texts GetStringArrayFromCommaString(OptionalText s)
{
    return GetArrayFromCommaString(Required(s, "ParseUtils GetStringArrayFromCommaString is null"));
}

Texts GetHashSetFromCommaString(OptionalText s)
{
    Texts unique;
    for (std::string& part : GetArrayFromCommaString(Required(s, "ParseUtils GetHashSetFromCommaString is null"))) {
        // A linear search in place of a set keeps the order: "b,a,b" gives b, a.
        if (!Contains(unique, part))
            unique.push_back(std::move(part));
    }
    return unique;
}

std::vector<int> GetIntListFromCommaString(OptionalText s, bool nullToEmptyList)
{
    // The flag excuses only a missing text; a part that is no number still throws.
    if (!s && nullToEmptyList)
        return {};
    return ParseEach(Required(s, MissingIntList), ParseNumber<int>, "Failed to parse int list, original: ");
}

std::vector<int> GetIntArrayFromCommaString(OptionalText s)
{
    return ParseEach(Required(s, MissingIntList), ParseNumber<int>, "Failed to parse int array, original: ");
}

std::vector<float> GetFloatArrayFromCommaString(OptionalText s)
{
    return ParseEach(Required(s, "ParseUtils GetFloatListFromCommaString is null"), ParseNumber<float>,
                     "Failed to parse float array, original: ");
}

std::vector<double> GetDoubleArrayFromCommaString(OptionalText s)
{
    return ParseEach(Required(s, "ParseUtils GetDoubleArrayFromCommaString is null"), ParseNumber<double>,
                     "Failed to parse double array, original: ");
}

std::vector<bool> GetBoolArrayFromCommaString(OptionalText s)
{
    return ParseEach(Required(s, "ParseUtils GetBoolListFromCommaString is null"), ParseBool,
                     "Failed to parse bool array, original: ");
}

std::vector<Int2> ParseBuffDurations(OptionalText s)
{
    // There is no Required here, so a missing text is reported by GetArrayFromCommaString.
    return ParseEach(s, ParseRange, "Failed to parse int ranges, original: ");
}

} // namespace ParseUtils

} // namespace grellan
