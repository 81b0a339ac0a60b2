/*
 * Builds the points, normals and triangles of the basic shapes. Round ones take two steps: a
 * profile of positions and normals is laid out in the plane of radius and height, and Lathe turns
 * it about the y axis. Normals belong to points, so a sharp edge is two points in one place with
 * different normals, and a soft one is a single shared point. Outlines are first put in
 * anticlockwise order, which the outward normals and the triangulation both depend on.
 */
#include "host/render/model/Primitives.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace grellan::Primitives {
namespace {

constexpr float QuarterTurn = Pi / 2;
// The cosine of the sharpest bend, about 50 degrees, that is still shaded as a curve.
constexpr float CreaseCosine = 0.64f;

Vec2 Heading(float angle)
{
    return {std::cos(angle), std::sin(angle)};
}

// Positive when b lies anticlockwise of a, zero when they are parallel.
float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

// Points out of an outline that runs anticlockwise.
Vec2 EdgeNormal(Vec2 from, Vec2 to)
{
    // The points must differ, as a zero vector cannot be normalised; this is why outlines lose
    // their repeats first.
    return glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}

// Adds steps + 1 points, both ends included; steps must be at least 1.
void AddArc(Profile& profile, Vec2 centre, float radius, float from, float to, int steps)
{
    for (int step = 0; step <= steps; ++step) {
        const Vec2 normal = Heading(glm::mix(from, to, static_cast<float>(step) / steps));
        profile.push_back({centre + normal * radius, normal});
    }
}

void AddCorner(Profile& profile, Vec2 position, Vec2 normalBefore, Vec2 normalAfter)
{
    // A 30 degree bend has a cosine of 0.87 and shares one averaged normal. A right angle has 0
    // and gets a point for each side.
    if (glm::dot(normalBefore, normalAfter) > CreaseCosine) {
        profile.push_back({position, glm::normalize(normalBefore + normalAfter)});
        return;
    }
    profile.push_back({position, normalBefore});
    profile.push_back({position, normalAfter});
}

void DropRepeats(std::vector<Vec2>& points)
{
    // Only neighbours are compared, so a last point equal to the first survives; Prism removes
    // that one itself.
    points.erase(std::unique(points.begin(), points.end()), points.end());
}

float SignedArea(std::span<const Vec2> outline)
{
    // The shoelace sum: positive for an anticlockwise outline, negative for a clockwise one.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]) / 2;
    return area;
}

bool IsEar(std::span<const Vec2> outline, std::array<std::uint32_t, 3> corners, std::span<const std::uint32_t> others)
{
    const Vec2 a = outline[corners[0]], b = outline[corners[1]], c = outline[corners[2]];
    // A straight corner counts as an ear too; its triangle has no area, but it uses up the point.
    // Points sharing a position with a corner are ignored, which also skips the corners
    // themselves, since they are among the others.
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(others, [&](std::uint32_t other) {
               const Vec2 p = outline[other];
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                      Cross(a - c, p - c) >= 0;
           });
}

// Clips ears off an anticlockwise outline. One that crosses itself runs out of ears and is left partly open.
std::vector<std::array<std::uint32_t, 3>> Triangulate(std::span<const Vec2> outline)
{
    std::vector<std::array<std::uint32_t, 3>> triangles;
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // Stops when fewer than three points remain or a whole round finds no ear, so it always ends.
    // Rotating each time spreads the ears around the outline instead of fanning them from one
    // point.
    for (std::size_t misses = 0; left.size() >= 3 && misses < left.size();) {
        std::rotate(left.begin(), left.begin() + 1, left.end());
        const std::array corners{left[0], left[1], left[2]};
        if (!IsEar(outline, corners, left)) {
            ++misses;
            continue;
        }
        triangles.push_back(corners);
        left.erase(left.begin() + 1);
        misses = 0;
    }
    return triangles;
}

// A prism's outline as its walls see it, the same with every point drawn in for the rounded edge, and its faces'
// corners.
struct Rim {
    Profile Wall;
    std::vector<Vec2> Inset;
    std::vector<Vec2> Face;
};

Rim RimOf(std::span<const Vec2> outline, float rounding)
{
    constexpr float LongestMitre = 0.4f;
    Rim rim;
    for (std::size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 before = EdgeNormal(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = EdgeNormal(outline[i], outline[(i + 1) % count]);
        AddCorner(rim.Wall, outline[i], before, after);
        // Moves the corner inwards by the rounding from both edges: at a right angle, that far
        // along each. The lower limit on the divisor stops very sharp corners from shooting far
        // inwards.
        rim.Face.push_back(outline[i] -
                           (before + after) * rounding / std::max(1 + glm::dot(before, after), LongestMitre));
        // Gives each wall point just added the same inset point, so Inset matches Wall index for
        // index even where a corner has two.
        rim.Inset.resize(rim.Wall.size(), rim.Face.back());
    }
    return rim;
}

} // namespace

Profile SphereProfile(float radius, int steps)
{
    Profile profile;
    AddArc(profile, {0, 0}, radius, -QuarterTurn, QuarterTurn, steps);
    return profile;
}

Profile DomeProfile(float radius, int steps)
{
    // The flat base ends where the arc starts, but with a downward normal, which keeps the rim
    // sharp.
    Profile profile{{{0, 0}, {0, -1}}, {{radius, 0}, {0, -1}}};
    AddArc(profile, {0, 0}, radius, 0, QuarterTurn, steps);
    return profile;
}

Profile TorusProfile(float radius, float thickness, int steps)
{
    Profile profile;
    // The first and last points coincide, which closes the tube.
    AddArc(profile, {radius, 0}, thickness, -QuarterTurn, 3 * QuarterTurn, steps);
    return profile;
}

Profile CylinderProfile(float bottomRadius, float topRadius, float height, float rounding, int steps)
{
    const Vec2 side = EdgeNormal({bottomRadius, 0}, {topRadius, height});
    const float slope = std::atan2(side.y, side.x);
    Profile profile;
    // Rounds one end's edge, turning the normal between the flat end and the side. For an upright
    // cylinder reach is 1, so a rounding of 0.2 on radius 1 starts at 0.8.
    const auto addEdge = [&](float radius, float y, float up, float from, float to) {
        // How far along the flat end the rounding starts, for each unit of its radius.
        const float reach = std::tan((to - from) / 2);
        // Keeps the two roundings from overlapping and from crossing the axis. With nothing left,
        // as at a cone's tip, a single step puts two points in one place with the two normals of a
        // sharp edge.
        const float fitting = std::min({rounding, height / 2, radius / reach});
        AddArc(profile, {radius - fitting * reach, y - up * fitting}, fitting, from, to, fitting > 0 ? steps : 1);
    };
    profile.push_back({{0, 0}, {0, -1}});
    addEdge(bottomRadius, 0, -1, -QuarterTurn, slope);
    addEdge(topRadius, height, 1, slope, QuarterTurn);
    profile.push_back({{0, height}, {0, 1}});
    return profile;
}

Profile FreeProfile(std::vector<Vec2> points)
{
    DropRepeats(points);
    if (points.size() < 2)
        return {};
    // Closes the outline along the axis just to learn which way it runs. From (1, 0) to (1, 2) it
    // encloses an area of +2 and keeps its order.
    std::vector<Vec2> solid = points;
    solid.insert(solid.end(), {{0, points.back().y}, {0, points.front().y}});
    if (SignedArea(solid) < 0)
        std::ranges::reverse(points);

    // The ends have one edge each and take its normal. Nothing is added between an end and the
    // axis, so one that stops short of it leaves an opening.
    Profile profile{{points[0], EdgeNormal(points[0], points[1])}};
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        AddCorner(profile, points[i], EdgeNormal(points[i - 1], points[i]), EdgeNormal(points[i], points[i + 1]));
    profile.push_back({points.back(), EdgeNormal(points[points.size() - 2], points.back())});
    return profile;
}

Shape Lathe(const Profile& profile, int sides, float from, float arc)
{
    const bool whole = arc >= 360;
    // A full turn joins its last column to the first. An arc needs one more to end on: 6 sides
    // take 7 columns.
    const int columns = whole ? sides : sides + 1;
    Shape shape;
    for (const auto& [position, normal] : profile) {
        for (int column = 0; column < columns; ++column) {
            // Sine goes to x and cosine to z, so angle 0 faces +z and 90 degrees faces +x.
            const Vec2 out = Heading(glm::radians(from + arc * column / sides));
            shape.Add({out.y * position.x, position.y, out.x * position.x},
                      {out.y * normal.x, normal.y, out.x * normal.x});
        }
    }
    shape.JoinGrid(profile.size(), columns, whole);
    return shape;
}

// A sphere cut into eighths, which are pushed apart into the corners.
Shape Box(Vec3 size, float rounding, int steps)
{
    rounding = std::min({rounding, size.x / 2, size.y / 2, size.z / 2});
    // Without rounding, one step still gives each corner separate points for the normals of its
    // sides.
    steps = rounding > 0 ? steps : 1;
    const Vec3 reach = size / 2.0f - rounding;
    // Each quarter has its own first and last column, so the direction between two quarters occurs
    // twice. The gap between those columns becomes a flat side.
    const int columns = 4 * (steps + 1);
    Shape shape;
    shape.IsConvex = true;
    for (const int half : {0, 1}) {
        for (int row = 0; row <= steps; ++row) {
            const Vec2 rise = Heading(QuarterTurn * (half - 1 + static_cast<float>(row) / steps));
            for (int column = 0; column < columns; ++column) {
                const int quarter = column / (steps + 1);
                const Vec2 out = Heading(QuarterTurn * (quarter + static_cast<float>(column % (steps + 1)) / steps));
                const Vec3 corner(quarter == 0 || quarter == 3 ? 1 : -1, half * 2 - 1, quarter < 2 ? 1 : -1);
                const Vec3 normal(out.x * rise.x, rise.y, out.y * rise.x);
                shape.Add(corner * reach + normal * rounding + Vec3(0, size.y / 2, 0), normal);
            }
        }
    }
    shape.JoinGrid(2 * (steps + 1), columns, true);
    // The grid leaves the bottom and top open. All points of a quarter coincide in the first and
    // last rows, so one from each quarter makes the quad.
    for (const std::uint32_t end : {std::size_t{0}, shape.Points.size() - columns})
        shape.AddQuad(end, end + columns / 4, end + columns / 2, end + columns * 3 / 4);
    return shape;
}

Shape Prism(std::vector<Vec2> outline, float depth, float rounding)
{
    DropRepeats(outline);
    // An outline may repeat its first point to close itself; that edge of no length would have no
    // normal.
    if (outline.size() > 1 && outline.front() == outline.back())
        outline.pop_back();
    if (outline.size() < 3)
        return {};
    if (SignedArea(outline) < 0)
        std::ranges::reverse(outline);
    rounding = std::min(rounding, depth / 2);
    const Rim rim = RimOf(outline, rounding);

    Shape shape;
    const auto addInset = [&](std::span<const Vec2> points, float side) {
        for (const Vec2 point : points)
            shape.Add({point, side * depth / 2}, {0, 0, side});
    };
    // Four rows from back to front: inset, wall, wall, inset. The insets carry the face's normal
    // and the walls their own, so the one slanted strip between them is shaded as a round edge.
    addInset(rim.Inset, -1);
    for (const float side : {-1.0f, 1.0f})
        for (const auto& [position, normal] : rim.Wall)
            shape.Add({position, side * (depth / 2 - rounding)}, {normal, 0});
    addInset(rim.Inset, 1);
    shape.JoinGrid(4, rim.Wall.size(), true);

    // Triangulated once from the full outline. Face has one point for each outline point, so the
    // indices fit both faces.
    const auto face = Triangulate(outline);
    for (const float side : {-1.0f, 1.0f}) {
        // Must be read before the face's points are added, as it is the index of the first.
        const std::uint32_t first = shape.Points.size();
        addInset(rim.Face, side);
        for (const auto& [a, b, c] : face)
            shape.Triangles.push_back({first + a, first + b, first + c});
    }
    return shape;
}

Shape Quad(Vec2 size)
{
    Shape shape;
    for (const float z : {-0.5f, 0.5f})
        for (const float x : {-0.5f, 0.5f})
            shape.Add({x * size.x, 0, z * size.y}, {0, 1, 0});
    shape.JoinGrid(2, 2, false);
    return shape;
}

std::vector<Vec2> Smooth(std::span<const Vec2> points, bool closed)
{
    constexpr float Cut = 0.25f;
    std::vector<Vec2> smooth;
    for (std::size_t i = 0, count = points.size(); i < count; ++i) {
        if (!closed && (i == 0 || i + 1 == count)) {
            smooth.push_back(points[i]);
            continue;
        }
        // Replaces a corner by two points a quarter of the way to its neighbours, so an edge from
        // 0 to 4 keeps the stretch from 1 to 3. Open outlines keep their ends: 3 points become 4.
        smooth.push_back(glm::mix(points[i], points[(i + count - 1) % count], Cut));
        smooth.push_back(glm::mix(points[i], points[(i + 1) % count], Cut));
    }
    return smooth;
}

} // namespace grellan::Primitives
