/*
 * Gathers boxes, sprites and glyphs as quads over atlas pictures and passes them to the draw list
 * as screen triangles. Drawing calls only add to a mesh in the graphic's own space. Flush then
 * cuts, modifies, projects and fades that mesh, both when the atlas page changes and when the
 * graphic ends. BeginObject has to come before the drawing calls, since its density and grey
 * decide which pictures they pick. EndGraphic has to close each graphic, or leftover triangles
 * would be projected with the next object's placement.
 */
#include "host/widgets/paint/Painter.h"

#include "host/core/Run.h"
#include "host/widgets/MeshModifier.h"
#include "host/widgets/Sprite.h"

#include <algorithm>
#include <cmath>

namespace grellan {
namespace {

constexpr float LargestCorner = 256;
constexpr float LargestGlyph = 300;
constexpr float LargestSprite = 2048;

// One corner of a rounded box, in pixels. The other three are its mirror images.
struct Corner {
    int Radius = 0;
    // In quarter pixels, so 10 is a ring 2.5 pixels thick.
    int RingQuarters = 0;
    int Blur = 0;

    // Radius 8 with 10 ring quarters gives max(8, 3, 0) + 1 = 9 pixels inside the box's edge; with
    // one outside, the picture is 10 pixels square.
    int Inside() const { return std::max({Radius, RingQuarters / 4 + 1, Blur}) + 1; }
    int Outside() const { return Blur + 1; }

    // The distance is negative inside the shape. A ring subtracts the same one-pixel edge moved
    // inwards: with 8 quarters, distance -1 gives 1 - 0 and distance -3 gives 1 - 1. A blur
    // replaces both and passes 0.5 on the edge.
    float Coverage(float distance) const
    {
        if (Blur > 0)
            return 1 - glm::smoothstep(float(-Blur), float(Blur), distance);
        const float hole = RingQuarters > 0 ? std::clamp(0.5f - distance - RingQuarters / 4.0f, 0.0f, 1.0f) : 0;
        return std::clamp(0.5f - distance, 0.0f, 1.0f) - hole;
    }

    // The bottom left corner.
    Atlas::Picture Rasterise() const
    {
        const int size = Inside() + Outside();
        std::vector<Pixel> pixels;
        for (int y = size - 1; y >= 0; --y) {
            for (int x = 0; x < size; ++x) {
                // Measured from the arc's centre, which lies Outside() + Radius from the left and
                // bottom of the picture. With radius 0 the same formula gives the distance to a
                // sharp corner.
                const Vec2 beyond = Vec2(Outside() + Radius) - (Vec2(x, y) + 0.5f);
                const float distance =
                    glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - Radius;
                pixels.push_back({255, 255, 255, uint8_t(std::lround(255 * Coverage(distance)))});
            }
        }
        return {Texture(size, size, std::move(pixels))};
    }
};

// Rounds up to one of a few sizes in each octave, so that a growing widget does not flood the atlas.
int StepUp(float pixels, float stepsPerOctave)
{
    // 20 pixels at 4 steps: log2 is 4.32, or 17.3 steps, rounded up to 18; 2^4.5 is 22.6, so the
    // result is 23.
    return int(std::ceil(std::exp2(std::ceil(std::log2(std::max(pixels, 1.0f)) * stepsPerOctave) / stepsPerOctave)));
}

Atlas::Picture RasteriseGlyph(Glyph glyph, float size, float outline)
{
    const GlyphCoverage coverage = PerRun<Fonts>().Rasterise(glyph, size, outline);
    const int width = coverage.Width + 2, height = coverage.Height + 2;
    std::vector<Pixel> pixels(size_t(width) * height, {255, 255, 255, 0});
    for (int y = 0; y < coverage.Height; ++y)
        for (int x = 0; x < coverage.Width; ++x)
            pixels[(y + 1) * width + x + 1].A = coverage.Alpha[y * coverage.Width + x];
    // The origin is the picture's bottom left seen from the pen, with the clear border of one
    // pixel counted in. Top 10 and 12 rows make a height of 14 and a bottom at 10 + 1 - 14 = -3.
    return {Texture(width, height, std::move(pixels)), Vec2(coverage.Left - 1, coverage.Top + 1 - height)};
}

} // namespace

void Painter::BeginFrame(FramePace pace)
{
    _list.Clear();
    _atlas.Trim();
    _sprites.BeginFrame(pace);
}

// Modifiers last for the whole object, whereas wedges and TurnGrey last only until EndGraphic. An
// object that is not shown gets density 1, because projecting it could divide by zero.
void Painter::BeginObject(const Placement& placement)
{
    _placement = placement;
    _density = placement.IsShown() ? placement.Density() : 1;
    _grey = placement.Grey;
    _modifiers.clear();
    _list.SetClip(placement.Clip);
}

void Painter::EndGraphic()
{
    // Has to run before the resets, as it still reads the wedges.
    Flush();
    _wedgeCount = 0;
    _grey = _placement.Grey;
}

float Painter::SnapToRow(float y) const
{
    const float row = _placement.Project({0, y}).y;
    const float rowsPerUnit = _placement.Project({0, y + 1}).y - row;
    // With y = 10 landing on row 20.4 at 2 rows a unit, the result is 10 - 0.4 / 2 = 9.8. Content
    // that is turned far or upside down has too few rows a unit, or negative ones, and keeps its
    // height.
    return rowsPerUnit > _density / 2 ? y + (std::round(row) - row) / rowsPerUnit : y;
}

void Painter::DrawBox(const RoundedBox& box, Color bottom, Color top)
{
    const Vec2 min = box.Area.min, max = box.Area.max, half = (max - min) / 2.0f;
    if (half.x <= 0 || half.y <= 0 || (bottom.a <= 0 && top.a <= 0))
        return;

    const float radius = box.Radius;
    Corner corner;
    float density = _density;
    if (radius * density >= 1) {
        corner.Radius = StepUp(std::min(radius * density, LargestCorner), 6);
        // Redefines the density so that the stepped radius still measures box.Radius: 5 units at
        // density 2 are 10 pixels, stepped up to 11, so 2.2 pixels a unit. Ring and blur below
        // have to use this density too, since they share the picture.
        density = corner.Radius / radius;
    }
    corner.RingQuarters = int(std::ceil(std::min(box.Ring * density, LargestCorner) * 4));
    corner.Blur = int(std::ceil(std::min(box.Blur * density, LargestCorner)));
    const auto& region = _atlas.Get({Atlas::Kind::Corner, uint32_t(corner.Blur), corner.Radius, corner.RingQuarters},
                                    [&] { return corner.Rasterise(); });

    const float outside = corner.Outside() / density;
    // Half a pixel short of the picture's inner edge, so that the stretched strips sample the
    // middle of its last pixels.
    const float depth = (corner.Inside() - 0.5f) / density;
    const Vec2 inside = glm::min(half, depth);
    // A box too small for its radius still takes in the whole arc, squashed. Radius 8 at density 1
    // makes a picture of 10 pixels: a half size of 20 cuts at (8.5 + 1) / 10 = 0.95, and a half
    // size of 4 cuts at (8 + 1) / 10 = 0.9, drawn 4 units deep.
    const Vec2 cut = (glm::min(glm::max(half, radius), depth) + outside) * density / region.Size;
    const bool emptyMiddle = box.Hollow || box.Ring > 0;
    // Both inner lines use the same cut and both outer ones 0, which mirrors the single corner
    // into all four.
    DrawSlices(region, {{min - outside, min + inside, max - inside, max + outside}, {Vec2(0), cut, cut, Vec2(0)}},
               bottom, top, emptyMiddle);
}

const Atlas::Region* Painter::RegionOf(const Sprite& sprite, float scale)
{
    // Small pictures get spare pixels, which keep them sharp wherever they fall between the screen's.
    constexpr float Oversampling = 1.3f;
    constexpr float LargestOversampled = 250;

    const float shown = _density * scale * std::max(sprite.Size().x, sprite.Size().y);
    // 100 shown pixels become 130, then 153 after stepping.
    const int longSide = StepUp(std::min(shown < LargestOversampled ? shown * Oversampling : shown, LargestSprite), 4);
    return _sprites.RegionOf(sprite, longSide, _grey);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& area, float slice, Color bottom, Color top)
{
    const Vec2 min = area.min, max = area.max, size = max - min, natural = sprite.Size();
    if (size.x <= 0 || size.y <= 0)
        return;
    // A sliced border keeps its size, so the sprite is rasterised at its natural scale however far
    // the middle stretches. The region may be an earlier picture of another size, which fits
    // because the cuts are fractions.
    const auto* region = RegionOf(sprite, slice > 0 ? 1 : std::max(size.x / natural.x, size.y / natural.y));
    if (!region)
        return;
    // A narrow area squeezes the border but not the cut: slice 20 in an area 30 wide is drawn 15
    // wide. With slice 0 the outer strips have no extent and one quad remains.
    const float border = std::min({slice, size.x / 2, size.y / 2});
    const Vec2 cut = slice / natural;
    DrawSlices(*region, {{min, min + border, max - border, max}, {Vec2(0), cut, 1.0f - cut, Vec2(1)}}, bottom, top,
               false);
}

void Painter::DrawGlyph(Glyph glyph, Vec2 pen, float size, float outline, const std::array<Color, 4>& colors)
{
    const int sizeHalves = std::max(2, int(std::lround(std::min(size * _density, LargestGlyph) * 2)));
    // Pixels a unit after rounding, which keeps the drawn size exact: 14 units at density 1.1 are
    // 15.4 pixels, rasterised at 15.5 and scaled by 15.5 / 14.
    const float density = sizeHalves / 2.0f / size;
    const int outlineQuarters = int(std::lround(outline * density * 4));
    const auto& region =
        _atlas.Get({Atlas::Kind::Glyph, uint32_t(glyph.Face) << 16 | glyph.Index, sizeHalves, outlineQuarters},
                   [&] { return RasteriseGlyph(glyph, sizeHalves / 2.0f, outlineQuarters / 4.0f); });

    // Glyph pictures are widened by Fonts::Oversampling, which is taken out again here.
    const Vec2 unitsPerPixel = 1.0f / Vec2(density * Fonts::Oversampling, density);
    const auto vertex = [&](Vec2 point, const Color& color) {
        return DrawVertex{pen + (region.Origin + point * region.Size) * unitsPerPixel, region.Uv(point), Shade(color)};
    };
    UsePage(region.Page);
    _mesh.AddQuad(vertex({0, 0}, colors[0]), vertex({0, 1}, colors[1]), vertex({1, 1}, colors[2]),
                  vertex({1, 0}, colors[3]));
}

void Painter::DrawSlices(const Atlas::Region& region, const Slices& slices, Color bottom, Color top, bool hollow)
{
    constexpr float Sliver = 1e-4f;
    const auto& lines = slices.Positions;
    std::array<Pixel, 4> rowColors;
    // The gradient follows position, not row number. Both callers reject empty areas first, so the
    // divisor is above zero.
    for (size_t row = 0; row < 4; ++row)
        rowColors[row] = Shade(Lerp(bottom, top, (lines[row].y - lines[0].y) / (lines[3].y - lines[0].y)));
    const auto vertex = [&](size_t x, size_t y) {
        return DrawVertex{{lines[x].x, lines[y].y}, region.Uv({slices.Points[x].x, slices.Points[y].y}), rowColors[y]};
    };

    UsePage(region.Page);
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            const bool empty = lines[x + 1].x - lines[x].x < Sliver || lines[y + 1].y - lines[y].y < Sliver;
            if (!empty && !(hollow && x == 1 && y == 1))
                _mesh.AddQuad(vertex(x, y), vertex(x, y + 1), vertex(x + 1, y + 1), vertex(x + 1, y));
        }
    }
}

void Painter::UsePage(const std::shared_ptr<const Texture>& page)
{
    if (page == _page)
        return;
    // The waiting triangles belong to the old page, so they have to go out before it is replaced.
    // A graphic that spans two pages therefore has its modifiers run on each part.
    Flush();
    _page = page;
}

Pixel Painter::Shade(Color color) const
{
    // Brightness must not touch alpha, which is put back here; the placement's own alpha waits
    // until Flush.
    const Pixel pixel = ToPixel((color * _placement.Brightness).WithAlpha(color.a));
    return _grey ? Greyed(pixel) : pixel;
}

// Each wedge is cut from the untouched copy and the results are added up, so two wedges show their
// union. One alone spans less than half a turn.
void Painter::CutToWedges()
{
    _whole.Vertices.assign(_mesh.Vertices.begin(), _mesh.Vertices.end());
    _mesh.Vertices.clear();
    for (const Wedge& wedge : std::span(_wedges).first(_wedgeCount)) {
        _half.Vertices.clear();
        _half.AddCut(_whole.Vertices, wedge.Point, wedge.FirstNormal);
        _mesh.AddCut(_half.Vertices, wedge.Point, wedge.SecondNormal);
    }
}

void Painter::Flush()
{
    if (_mesh.Vertices.empty())
        return;
    // Wedges and modifiers work in the graphic's own space, so both come before the projection.
    // Fading comes last, so that it also covers colours set by modifiers.
    if (_wedgeCount > 0)
        CutToWedges();
    for (MeshModifier* modifier : _modifiers)
        modifier->ModifyMesh(_mesh);

    for (DrawVertex& vertex : _mesh.Vertices) {
        vertex.Position = _placement.Project(vertex.Position);
        vertex.Color.A = uint8_t(vertex.Color.A * std::min(_placement.Alpha, 1.0f));
    }
    // Vertices are not shared, so index n is simply n. The list only grows and is reused by later
    // meshes.
    while (_indices.size() < _mesh.Vertices.size())
        _indices.push_back(uint32_t(_indices.size()));
    _list.AddTriangles(_page, _mesh.Vertices, std::span(_indices).first(_mesh.Vertices.size()));
    _mesh.Vertices.clear();
}

} // namespace grellan
