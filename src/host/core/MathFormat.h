/*
 * Lets fmt print three-part glm vectors directly, choosing the layout by their number type at
 * compile time.
 */
#pragma once

#include "host/core/Math.h"

#include <fmt/format.h>

// Prints a point as "(1.50, 0.00, 2.00)" and a cell as "(1, 0, 2)".
template <class Number>
struct fmt::formatter<glm::vec<3, Number>> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }

    auto format(glm::vec<3, Number> vector, format_context& context) const
    {
        // The ".2f" precision is invalid for integers, so each type compiles only its own branch.
        if constexpr (std::floating_point<Number>)
            return fmt::format_to(context.out(), "({:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z);
        else
            return fmt::format_to(context.out(), "({}, {}, {})", vector.x, vector.y, vector.z);
    }
};
