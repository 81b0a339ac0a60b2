#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grellan {

std::string_view Trim(std::string_view text);
// Empty parts are kept.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// A text from outside as a message may quote it: whole when it is short, else its head, cut between characters, and
// how many bytes followed it.
std::string Excerpt(std::string_view text);

// The whole text as a finite number, whatever the locale. A sign and surrounding blanks are allowed.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

// Takes the first character off a UTF-8 text that is not empty. A malformed byte gives ReplacementCharacter.
char32_t TakeCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t codePoint);

} // namespace grellan
