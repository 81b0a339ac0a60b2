#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace grellan {

// What the game throws: bad data, or a broken promise between two pieces of code.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    template <class First, class... Rest>
    Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(first, rest...)))
    {}
};

} // namespace grellan
