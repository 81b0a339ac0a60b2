/*
 * Grows a mesh from points and index triples: points are added first and then joined by the
 * indices handed back, so points already added must keep their places.
 */
#include "host/render/model/Shape.h"

namespace grellan {

std::uint32_t Shape::Add(Vec3 position, Vec3 normal)
{
    Points.push_back({position, normal});
    return Points.size() - 1;
}

void Shape::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    Triangles.push_back({a, b, c});
    Triangles.push_back({a, c, d});
}

void Shape::JoinGrid(int rows, int columns, bool wrap)
{
    // The grid is taken from the end of Points, row by row, so nothing may be added between its
    // last point and this call.
    const std::uint32_t first = Points.size() - static_cast<std::size_t>(rows) * columns;
    // With 4 wrapped columns, column 4 comes back as 0 and closes the tube.
    const auto at = [&](int row, int column) { return first + row * columns + column % columns; };
    for (int row = 0; row + 1 < rows; ++row)
        for (int column = 0; column < (wrap ? columns : columns - 1); ++column)
            AddQuad(at(row, column), at(row, column + 1), at(row + 1, column + 1), at(row + 1, column));
}

void Shape::Transform(const Mat4& matrix)
{
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling; the
    // matrix must be invertible.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Point& point : Points)
        point = {Vec3(matrix * Vec4(point.Position, 1)), glm::normalize(normals * point.Normal)};
}

Shape Shape::Faceted() const
{
    Shape faceted;
    faceted.IsConvex = IsConvex;
    for (const auto& [i, j, k] : Triangles) {
        const Point &a = Points[i], &b = Points[j], &c = Points[k];
        const Vec3 across = glm::cross(b.Position - a.Position, c.Position - a.Position);
        const float side = glm::dot(across, a.Normal + b.Normal + c.Normal);
        // Zero means a triangle without area, or normals that cancel out or lie in its plane, so
        // there is no outward direction to choose.
        if (side == 0)
            continue;
        const Vec3 normal = glm::normalize(across) * glm::sign(side);
        faceted.Triangles.push_back(
            {faceted.Add(a.Position, normal), faceted.Add(b.Position, normal), faceted.Add(c.Position, normal)});
    }
    return faceted;
}

} // namespace grellan
