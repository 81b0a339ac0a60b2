#pragma once

#include "host/data/Fields.h"

namespace grellan {

enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

// From (0, 0) at the bottom left to (1, 1) at the top right.
constexpr Vec2 PointOf(Alignment alignment)
{
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    return {column * 0.5f, row * 0.5f};
}

// Room along the sides of a rectangle, written `20`, `[horizontal, vertical]` or `[left, top, right, bottom]`.
struct Insets {
    Vec2 BottomLeft{0};
    Vec2 TopRight{0};

    Vec2 Total() const { return BottomLeft + TopRight; }
    Rect Inside(const Rect& area) const { return {area.min + BottomLeft, area.max - TopRight}; }
};

template <>
struct Codec<Insets> {
    static void Read(Insets& target, const Value& value, const Reading& reading)
    {
        if (value.IsList() && value.Items().size() == 4) {
            const auto sides = FromValue<Vec4>(value, reading);
            target = {{sides[0], sides[3]}, {sides[2], sides[1]}};
        } else {
            target.BottomLeft = target.TopRight = FromValue<Vec2>(value, reading);
        }
    }
};

} // namespace grellan
