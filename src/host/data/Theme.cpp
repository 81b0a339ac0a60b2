#include "host/data/Theme.h"

#include "host/core/Strings.h"
#include "host/data/AssetStore.h"

namespace grellan {

namespace {

const Value* FindInTheme(std::string_view section, std::string_view name)
{
    const Value* theme = AssetStore::FindYaml("theme");
    return theme ? (*theme)[section].Find(name) : nullptr;
}

std::optional<Color> ParseHex(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

std::optional<Color> Theme::ParseColor(std::string_view text)
{
    if (const auto blank = text.find(' '); blank != std::string_view::npos) {
        const auto color = ParseColor(text.substr(0, blank));
        const auto opacity = ParseNumber<float>(text.substr(blank));
        return color && opacity ? std::optional(color->WithAlpha(color->a * *opacity)) : std::nullopt;
    }
    const Value* named = text.starts_with('#') ? nullptr : FindInTheme("Colors", text);
    return ParseHex(named ? std::string_view(named->AsText()) : text);
}

Color Theme::GetColor(std::string_view text)
{
    if (const auto color = ParseColor(text))
        return *color;
    throw Error("There is no colour \"{}\"", text);
}

const Value* Theme::FindStyle(std::string_view name)
{
    return FindInTheme("Styles", name);
}

} // namespace grellan
