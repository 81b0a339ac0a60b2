/*
 * Projects a mesh along the sunlight onto a grid of ground texels and softens the result into a
 * stamp. The corners are moved into the world once, and their bounds set a single area that the
 * slanted shadow and the upright foot share. Flatten draws the triangles into height fields, Cover
 * turns heights into shade, and Blur softens each field before the three are packed into pixels.
 * The area's empty margin is what lets the blurs ignore where rows end.
 */
#include "host/render/pipeline/ShadowStamp.h"

#include <algorithm>
#include <limits>

namespace grellan {
namespace {

constexpr int ShadeBlur = 1;
constexpr int FootBlur = 3;
// Two passes of the widest blur carry a value 6 texels outwards, so a margin of 7 holds it with
// one texel to spare.
constexpr int Margin = 2 * FootBlur + 1;
// A stamp has to stay smaller than the shadow map less one tile, 2048 - 32, or a tile could meet
// two repeats of it.
constexpr float LargestStamp = 2000;
// Up to here a float still tells neighbouring whole texels apart, and the casts to int stay in
// range.
constexpr float FarthestStamp = 1e7f;
// A piece that floats higher than this does not dim the ground beneath it.
constexpr float HighestFoot = 0.5f;
// Shade fades in over this height above the ground's.
constexpr float ShadeRamp = 0.08f;

// A grid of bytes that triangles are drawn into, keeping the highest.
class HeightField {
public:
    HeightField(int width, int height) : _width(width), _cells(static_cast<std::size_t>(width) * height) {}

    std::uint8_t operator[](std::size_t cell) const { return _cells[cell]; }

    // The points are (column, row, height as a byte).
    void Draw(Vec3 a, Vec3 b, Vec3 c)
    {
        // Twice the signed area. Dividing by it below cancels the sign, so both windings give the
        // same weights; a triangle seen edge-on has none and is skipped.
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (area == 0)
            return;
        // There is no bounds check in the loops: the caller must keep the points inside the grid,
        // as AreaOf does by enclosing both projections that Flatten is used for.
        const Int2 first(glm::ceil(glm::min(a, glm::min(b, c))));
        const Int2 last(glm::max(a, glm::max(b, c)));
        const Vec2 towardsB = Vec2(c.y - a.y, a.x - c.x) / area;
        const Vec2 towardsC = Vec2(a.y - b.y, b.x - a.x) / area;
        // Without some tolerance, rounding could leave a texel on a shared edge outside both
        // triangles and open a gap.
        constexpr float Seam = 1e-4f;
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 offset(x - a.x, y - a.y);
                const float u = glm::dot(offset, towardsB), v = glm::dot(offset, towardsC);
                if (u < -Seam || v < -Seam || u + v > 1 + Seam)
                    continue;
                std::uint8_t& cell = _cells[y * _width + x];
                // The cell's present value is the lower limit, so a lower surface changes nothing
                // and the drawing order does not matter.
                cell = std::clamp<float>(a.z + u * (b.z - a.z) + v * (c.z - a.z), cell, 255);
            }
        }
    }

    // Full wherever something rises above the ground.
    HeightField Cover() const
    {
        // The ground's height becomes 0.18 / 8 * 255, rounded to 6, and the gain is 8 / 0.08 =
        // 100. A cell of 6 therefore gives 0, 7 gives 100, 8 gives 200, and 9 or more is full.
        const int ground = RoundToInt(ShadowStamp::GroundHeight / ShadowStamp::HighestCaster * 255);
        constexpr int Gain = ShadowStamp::HighestCaster / ShadeRamp;
        HeightField cover = *this;
        for (std::uint8_t& cell : cover._cells)
            cell = std::clamp((cell - ground) * Gain, 0, 255);
        return cover;
    }

    // Two box filters each way. The empty margin lets them run over the rows as one long line.
    template <int Radius>
    void Blur()
    {
        std::vector<std::uint16_t> sums(_cells.size());
        // A stride of 1 blurs along the rows and a stride of the width along the columns. Running
        // each twice turns the flat box into a softer, tent-shaped falloff.
        for (const std::size_t stride : {1, _width, 1, _width}) {
            // The window has to fit in the grid, so the cells at both ends of the line are not
            // written; they lie in the empty margin.
            const std::size_t count = _cells.size() - 2 * Radius * stride;
            std::ranges::fill(sums, 0);
            for (int tap = 0; tap <= 2 * Radius; ++tap)
                std::transform(sums.begin(), sums.begin() + count, _cells.begin() + tap * stride, sums.begin(),
                               std::plus<std::uint16_t>());
            // The sums are complete before a cell is overwritten, so the blur can work in place.
            // Even 7 cells of 255 add up to 1785, well within 16 bits.
            std::transform(sums.begin(), sums.begin() + count, _cells.begin() + Radius * stride,
                           [](std::uint16_t sum) { return sum / (2 * Radius + 1); });
        }
    }

private:
    int _width;
    std::vector<std::uint8_t> _cells;
};

// The opaque pieces that reach below a height, as light with this slant meets them.
HeightField Flatten(const Mesh& mesh, std::span<const Vec3> points, const Mat4& transform, Vec2 slant,
                    const PixelRect& area, float below = std::numeric_limits<float>::max())
{
    // The planes are in the mesh's own space, so the light is taken there instead of turning each
    // plane into the world. The sign of the dot product comes out the same.
    const Vec3 toLight = glm::inverse(glm::mat3(transform)) * Vec3(-slant.x, 1, -slant.y);
    // The half texel makes whole grid coordinates fall on texel centres, where Draw takes its
    // samples.
    const Vec2 firstCentre = Vec2(area.X, area.Y) + 0.5f;
    const auto project = [&](std::uint32_t corner) {
        const Vec3 point = points[corner];
        // With a slant of (0.5, 0), a point at x = 2 and 4 high lands at (2 + 2) * 16 = 64 texels,
        // less the area's start, with a height of 127.5.
        return Vec3((Vec2(point.x, point.z) + slant * point.y) * ShadowStamp::TexelsPerUnit - firstCentre,
                    point.y * (255 / ShadowStamp::HighestCaster));
    };
    HeightField field(area.Width, area.Height);
    for (const Mesh::Piece& piece : mesh.Pieces) {
        // One point below the limit is enough to keep a piece, which is then drawn whole,
        // including what rises above the limit.
        if (piece.Transparent || std::ranges::none_of(points.subspan(piece.FirstVertex, piece.VertexCount),
                                                      [&](const Vec3& point) { return point.y < below; }))
            continue;
        for (const auto& [corners, plane] : mesh.TrianglesOf(piece))
            if (glm::dot(Vec3(plane), toLight) > 0)
                field.Draw(project(corners[0]), project(corners[1]), project(corners[2]));
    }
    return field;
}

// Empty when the shadow would not fit the map.
PixelRect AreaOf(std::span<const Vec3> points, Vec2 slant)
{
    Vec2 min(std::numeric_limits<float>::max()), max = -min;
    for (const Vec3& point : points) {
        // The foot is drawn without slant into the same area, so the bounds must hold the upright
        // outline as well as the shadow.
        const Vec2 foot(point.x, point.z), shadow = foot + slant * point.y;
        min = glm::min(min, glm::min(foot, shadow));
        max = glm::max(max, glm::max(foot, shadow));
    }
    min = glm::floor(min * ShadowStamp::TexelsPerUnit) - static_cast<float>(Margin);
    const Vec2 size = glm::ceil(max * ShadowStamp::TexelsPerUnit) + static_cast<float>(Margin) - min;
    // Written as a negated test so that a NaN, which fails each comparison, also ends in an empty
    // area.
    if (!(size.x < LargestStamp && size.y < LargestStamp && glm::length(min) < FarthestStamp))
        return {};
    return {static_cast<int>(min.x), static_cast<int>(min.y), static_cast<int>(size.x), static_cast<int>(size.y)};
}

} // namespace

ShadowStamp ShadowStamp::Of(const Mesh& mesh, const Mat4& transform, Vec2 slant)
{
    std::vector<Vec3> points;
    points.reserve(mesh.Vertices.size());
    for (const Mesh::Vertex& vertex : mesh.Vertices)
        points.emplace_back(transform * Vec4(vertex.Position, 1));
    // This also catches a mesh without vertices, for which AreaOf would have no bounds to work
    // with.
    if (std::ranges::none_of(points, [](const Vec3& point) { return point.y > GroundHeight; }))
        return {};
    const PixelRect area = AreaOf(points, slant);
    if (area.IsEmpty())
        return {};

    HeightField height = Flatten(mesh, points, transform, slant, area);
    // The cover has to be taken before the heights are blurred, or the softened edges would be cut
    // off sharply again by its steep gain.
    HeightField shade = height.Cover();
    HeightField foot = Flatten(mesh, points, transform, {0, 0}, area, HighestFoot).Cover();
    height.Blur<ShadeBlur>();
    shade.Blur<ShadeBlur>();
    foot.Blur<FootBlur>();

    ShadowStamp stamp{area, std::vector<Pixel>(static_cast<std::size_t>(area.Width) * area.Height)};
    for (std::size_t i = 0; i < stamp.Texels.size(); ++i)
        stamp.Texels[i] = {shade[i], height[i], foot[i], 0};
    return stamp;
}

} // namespace grellan
