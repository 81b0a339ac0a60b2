/*
 * Builds the triangle list of a graphic and clips it against lines, blending position, texture
 * point and colour where an edge is cut.
 */
#include "host/widgets/paint/WidgetMesh.h"

#include <array>
#include <cmath>

namespace grellan {
namespace {

DrawVertex Between(const DrawVertex& a, const DrawVertex& b, float t)
{
    const auto mix = [&](uint8_t Pixel::*channel) {
        return uint8_t(std::lround(std::lerp(float(a.Color.*channel), float(b.Color.*channel), t)));
    };
    return {glm::mix(a.Position, b.Position, t),
            glm::mix(a.Uv, b.Uv, t),
            {mix(&Pixel::R), mix(&Pixel::G), mix(&Pixel::B), mix(&Pixel::A)}};
}

} // namespace

void WidgetMesh::AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d)
{
    Vertices.insert(Vertices.end(), {a, b, c, c, d, a});
}

// The input must not be this mesh's own Vertices, as inserting may move them.
void WidgetMesh::AddCut(std::span<const DrawVertex> triangles, Vec2 pointOnLine, Vec2 normal)
{
    for (size_t first = 0; first + 2 < triangles.size(); first += 3) {
        std::array<DrawVertex, 4> kept;
        size_t count = 0;
        for (size_t corner = 0; corner < 3; ++corner) {
            const DrawVertex& from = triangles[first + corner];
            const DrawVertex& to = triangles[first + (corner + 1) % 3];
            const float fromSide = glm::dot(from.Position - pointOnLine, normal);
            const float toSide = glm::dot(to.Position - pointOnLine, normal);
            if (fromSide > 0)
                kept[count++] = from;
            // Sides of 2 and -2 cross at 2 / (2 + 2) = 0.5. A corner exactly on the line counts as
            // outside.
            if ((fromSide > 0) != (toSide > 0))
                kept[count++] = Between(from, to, fromSide / (fromSide - toSide));
        }
        // A cut triangle has three or four corners left, or none; the fan makes one or two
        // triangles of them.
        for (size_t corner = 2; corner < count; ++corner)
            Vertices.insert(Vertices.end(), {kept[0], kept[corner - 1], kept[corner]});
    }
}

} // namespace grellan
