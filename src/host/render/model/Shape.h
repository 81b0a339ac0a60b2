#pragma once

#include "host/core/Math.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace grellan {

// Bare geometry: what a primitive is before it is placed and painted.
struct Shape {
    struct Point {
        Vec3 Position;
        Vec3 Normal;
    };

    std::vector<Point> Points;
    // Either winding will do: the normals say which side is outside.
    std::vector<std::array<std::uint32_t, 3>> Triangles;
    // What lies inside a closed convex shape can never be seen, and is dropped from the mesh.
    bool IsConvex = false;

    std::uint32_t Add(Vec3 position, Vec3 normal);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    // Joins the last rows x columns points into a sheet; a wrapped one is closed like a tube.
    void JoinGrid(int rows, int columns, bool wrap);

    void Transform(const Mat4& matrix);
    // The same surface with a hard edge around every triangle.
    Shape Faceted() const;
};

} // namespace grellan
