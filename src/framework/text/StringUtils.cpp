/*
 * Checks the first and last code points of a text against the Unicode white space characters.
 */
#include "framework/text/StringUtils.h"

#include "host/core/Strings.h"

namespace grellan {

namespace {

bool IsWhitespace(char32_t character)
{
    constexpr std::u32string_view Scattered = U" \t\n\v\f\r\x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return Scattered.find(character) != Scattered.npos || (character >= U'\u2000' && character <= U'\u200A');
}

} // namespace

bool StringUtils::StartsOrEndsWithWhitespace(std::string_view text)
{
    if (text.empty())
        return true;
    const char32_t first = TakeCodePoint(text);
    char32_t last = first;
    // Characters differ in length in UTF-8, so the last one is found by decoding from the front.
    // With a single character, last stays equal to first.
    while (!text.empty())
        last = TakeCodePoint(text);
    return IsWhitespace(first) || IsWhitespace(last);
}

} // namespace grellan
