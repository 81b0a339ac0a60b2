#pragma once

#include <optional>
#include <string_view>

namespace grellan {

// A text that may be missing, as the cell of a table may.
using OptionalText = std::optional<std::string_view>;

namespace StringUtils {

// By Unicode's idea of white space. True for an empty text.
bool StartsOrEndsWithWhitespace(std::string_view text);

} // namespace StringUtils

} // namespace grellan
