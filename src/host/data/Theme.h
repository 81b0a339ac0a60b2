#pragma once

#include "host/core/Math.h"
#include "host/data/Value.h"

namespace grellan {

// The named colours and styles of theme.yaml.
class Theme {
public:
    // "#rrggbb", "#rrggbbaa" or a theme name, optionally followed by an opacity: "cream 0.5".
    static std::optional<Color> ParseColor(std::string_view text);
    // The same, but an unknown colour is an error.
    static Color GetColor(std::string_view text);

    // A set of field values that any component can start from; null when there is none of that name.
    static const Value* FindStyle(std::string_view name);
};

} // namespace grellan
