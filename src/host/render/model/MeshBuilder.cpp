/*
 * Joins painted shapes into one mesh, with a piece for each solid that still shows. Add moves a
 * shape into place and works out its planes and box; Build then drops the triangles buried in
 * other solids and appends the rest. Planes point outwards, so a point inside a convex solid has a
 * negative distance to each of them. The burial test here relies on that, and so does the painter
 * when it drops triangles that face away.
 */
#include "host/render/model/MeshBuilder.h"

#include <algorithm>
#include <map>

namespace grellan {
namespace {

// Points closer than this are one point, and a point must lie this deep in a solid to count as buried.
constexpr float Tolerance = 1e-4f;

bool IsTransparent(const Paint& paint)
{
    return paint.Color.a < 1 || (paint.Top && paint.Top->a < 1);
}

std::optional<Mesh::Triangle> Face(const Shape& shape, std::array<std::uint32_t, 3> corners)
{
    const Shape::Point &a = shape.Points[corners[0]], &b = shape.Points[corners[1]], &c = shape.Points[corners[2]];
    const Vec3 ab = b.Position - a.Position, ac = c.Position - a.Position;
    const Vec3 across = glm::cross(ab, ac);
    // The cross product divided by the longer edge is how far the shorter edge's end lies from
    // that edge's line. Slivers thinner than the tolerance have no reliable normal and are left
    // out, as are corners that are not numbers.
    if (!(glm::length(across) > Tolerance * std::max(glm::length(ab), glm::length(ac))))
        return std::nullopt;
    // The points' normals decide which side is outside, not the order of the corners, so a shape
    // can be turned inside out by negating its normals.
    const Vec3 normal = glm::normalize(glm::dot(across, a.Normal + b.Normal + c.Normal) < 0 ? -across : across);
    // The dot product with (point, 1) is the signed distance. A top face at y = 2 has the plane
    // (0, 1, 0, -2), which gives 1 at y = 3 and -0.5 at y = 1.5.
    return Mesh::Triangle{corners, Vec4(normal, -glm::dot(normal, a.Position))};
}

BoundingSphere SphereAround(std::span<const Mesh::Vertex> vertices, Vec3 centre)
{
    float radius = 0;
    for (const Mesh::Vertex& vertex : vertices)
        radius = std::max(radius, glm::distance(vertex.Position, centre));
    return {centre, radius};
}

// The shape, swollen and turned inside out, so that only its rim shows behind the original.
Shape InkShell(Shape shape, float width)
{
    // Points that share a place move together, or the shell would tear at hard edges.
    const auto placeOf = [](const Shape::Point& point) {
        const Int3 place(glm::round(point.Position / Tolerance));
        return std::tuple(place.x, place.y, place.z);
    };
    std::map<std::tuple<int, int, int>, Vec3> outwards;
    // At a cube's corner the normals of three faces add up to (1, 1, 1), so all three points there
    // move along the same diagonal.
    for (const Shape::Point& point : shape.Points)
        outwards.try_emplace(placeOf(point), 0).first->second += point.Normal;
    for (Shape::Point& point : shape.Points) {
        point.Position += Normalized(outwards.at(placeOf(point))) * width;
        // Flipped normals turn the planes inwards. The side of the shell nearer the eye is then
        // dropped as facing away, and the far side shows around the shape.
        point.Normal = -point.Normal;
    }
    // With its planes turned inwards, the shell would fail as a solid in the burial test, so it
    // must not hide anything.
    shape.IsConvex = false;
    return shape;
}

} // namespace

void MeshBuilder::Add(Shape shape, const Paint& paint, const Mat4& transform)
{
    shape.Transform(transform);
    // The shell is made after the transform, so the ink's width does not scale with the shape.
    if (paint.InkWidth > 0)
        Add(InkShell(shape, paint.InkWidth), {.Color = paint.InkColor, .Top = {}, .Unlit = true});
    // Only a convex solid is described by its planes alone, and a see-through one hides nothing,
    // so both conditions are needed to bury others.
    Solid solid{{}, {}, paint, {}, shape.IsConvex && !IsTransparent(paint)};
    for (const auto& corners : shape.Triangles)
        if (const auto face = Face(shape, corners))
            solid.Triangles.push_back(*face);
    // A shape with nothing but slivers adds no solid.
    if (solid.Triangles.empty())
        return;
    for (const Shape::Point& point : shape.Points)
        solid.Box.Include(point.Position);
    solid.Points = std::move(shape.Points);
    _solids.push_back(std::move(solid));
}

std::shared_ptr<Mesh> MeshBuilder::Build(int slotCount) const
{
    auto mesh = std::make_shared<Mesh>();
    mesh->SlotCount = slotCount;
    // Without solids there are no bounds to centre a sphere on.
    if (_solids.empty())
        return mesh;
    std::size_t points = 0, triangles = 0;
    for (const Solid& solid : _solids) {
        points += solid.Points.size();
        triangles += solid.Triangles.size();
    }
    // These are upper limits, since buried triangles and unused points are left out.
    mesh->Vertices.reserve(points);
    mesh->Triangles.reserve(triangles);
    for (const Solid& solid : _solids) {
        Append(*mesh, solid, VisibleTriangles(solid));
        mesh->Bounds.Include(solid.Box.min);
        mesh->Bounds.Include(solid.Box.max);
    }
    mesh->Sphere = SphereAround(mesh->Vertices, mesh->Bounds.Center());
    return mesh;
}

bool MeshBuilder::Solid::Contains(Vec3 point) const
{
    // The box is a cheap first test that spares most far-off points the planes.
    return glm::all(glm::greaterThan(point, Box.min)) && glm::all(glm::lessThan(point, Box.max)) &&
           std::ranges::all_of(Triangles, [&](const Mesh::Triangle& face) {
               // A point on the surface does not count as inside. Otherwise two equal solids in
               // the same place would each bury the other, and both would vanish.
               return glm::dot(face.Plane, Vec4(point, 1)) < -Tolerance;
           });
}

std::vector<Mesh::Triangle> MeshBuilder::VisibleTriangles(const Solid& solid) const
{
    std::vector<Mesh::Triangle> visible = solid.Triangles;
    std::vector<bool> buried;
    for (const Solid& other : _solids) {
        // Another slot may be given a see-through material.
        if (&other == &solid || !other.Hides || other.Paint.Slot != solid.Paint.Slot ||
            glm::any(glm::greaterThan(solid.Box.min, other.Box.max)) ||
            glm::any(glm::lessThan(solid.Box.max, other.Box.min)))
            continue;
        buried.clear();
        for (const Shape::Point& point : solid.Points)
            buried.push_back(other.Contains(point.Position));
        std::erase_if(visible, [&](const Mesh::Triangle& face) {
            // A convex solid that holds all three corners holds the whole triangle. One with
            // corners in different solids is kept, since its middle may show.
            return buried[face.Corners[0]] && buried[face.Corners[1]] && buried[face.Corners[2]];
        });
    }
    return visible;
}

void MeshBuilder::Append(Mesh& mesh, const Solid& solid, std::span<const Mesh::Triangle> triangles)
{
    if (triangles.empty())
        return;
    const Paint& paint = solid.Paint;
    const auto colorAt = [&](float y) {
        // The blend runs over the solid's own height: in a box from y = 1 to y = 3, a point at 2.5
        // is at 0.75. The lower limit avoids dividing by zero for flat solids.
        const float height = (y - solid.Box.min.y) / std::max(solid.Box.Size().y, Tolerance);
        return ToPixel(paint.Top ? Lerp(paint.Color, *paint.Top, height) : paint.Color);
    };

    Mesh::Piece& piece = mesh.Pieces.emplace_back();
    piece.FirstVertex = mesh.Vertices.size();
    piece.FirstTriangle = mesh.Triangles.size();
    // Maps a solid's points to mesh vertices. A point is copied when a kept triangle first uses
    // it, so points that only buried triangles used never reach the mesh.
    std::vector<std::optional<std::uint32_t>> merged(solid.Points.size());
    for (Mesh::Triangle triangle : triangles) {
        for (std::uint32_t& corner : triangle.Corners) {
            if (!merged[corner]) {
                const Shape::Point& point = solid.Points[corner];
                // The index is taken before the vertex is added: with 120 vertices present, the
                // new one is number 120.
                merged[corner] = mesh.Vertices.size();
                mesh.Vertices.push_back({point.Position, point.Normal, colorAt(point.Position.y)});
            }
            corner = *merged[corner];
        }
        mesh.Triangles.push_back(triangle);
    }
    piece.VertexCount = mesh.Vertices.size() - piece.FirstVertex;
    piece.TriangleCount = triangles.size();
    // The radius covers only the vertices that were kept, though the centre is that of the whole
    // solid.
    piece.Sphere = SphereAround(mesh.VerticesOf(piece), solid.Box.Center());
    piece.Slot = paint.Slot;
    piece.Gloss = paint.Gloss;
    piece.Unlit = paint.Unlit;
    piece.Transparent = IsTransparent(paint);
    // Slots count from zero, so a paint in slot 2 needs at least 3. The count given to Build is
    // therefore a minimum.
    mesh.SlotCount = std::max(mesh.SlotCount, paint.Slot + 1);
}

} // namespace grellan
