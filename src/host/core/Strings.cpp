#include "host/core/Strings.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace grellan {

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.emplace_back(text);
    return parts;
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with)
{
    if (what.empty())
        return text;
    // Built afresh, since replacing in place would move the rest of a long text at every find.
    std::string result;
    std::string_view rest = text;
    for (auto found = rest.find(what); found != rest.npos; found = rest.find(what)) {
        result.append(rest.substr(0, found)).append(with);
        rest.remove_prefix(found + what.size());
    }
    result.append(rest);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string Excerpt(std::string_view text)
{
    constexpr std::size_t Longest = 512;
    if (text.size() <= Longest)
        return std::string(text);
    std::size_t head = Longest;
    while (head > 0 && (static_cast<unsigned char>(text[head]) & 0xC0) == 0x80)
        --head;
    return fmt::format("{}... ({} bytes more)", text.substr(0, head), text.size() - head);
}

char32_t TakeCodePoint(std::string_view& text)
{
    constexpr std::array<char32_t, 4> Smallest = {0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    const std::size_t followers = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead > 0xF4 || text.size() < followers)
        return ReplacementCharacter;
    char32_t codePoint = lead & (0x3F >> followers);
    for (const char follower : text.substr(0, followers)) {
        if ((follower & 0xC0) != 0x80)
            return ReplacementCharacter;
        codePoint = codePoint << 6 | (follower & 0x3F);
    }
    text.remove_prefix(followers);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint < Smallest[followers] || codePoint > 0x10FFFF || surrogate ? ReplacementCharacter : codePoint;
}

void AppendCodePoint(std::string& text, char32_t codePoint)
{
    constexpr std::array<char32_t, 4> Lead = {0, 0xC0, 0xE0, 0xF0};
    const int followers = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    text += static_cast<char>(Lead[followers] | codePoint >> (6 * followers));
    for (int i = followers - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (codePoint >> (6 * i) & 0x3F));
}

} // namespace grellan
