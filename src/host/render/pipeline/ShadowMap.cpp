/*
 * Keeps a repeating ground picture of shadows up to date by redoing the tiles that changed. Update
 * first settles the sun's slant, then places the casters whose shadow may be in view, drops the
 * rest, and composes the stale tiles for the writer. Placing and dropping mark tiles in the shared
 * stale set, so composing has to come last. The set starts full, which makes the first update
 * write the whole picture.
 */
#include "host/render/pipeline/ShadowMap.h"

#include "host/render/pipeline/Frustum.h"

#include <utility>

namespace grellan {
namespace {

// The sun counts as no lower than this, and as not having moved until its shadows have by this much.
constexpr float LowestSun = 0.4f;
constexpr float SlantStep = 0.02f;
constexpr float BlurReach = 0.5f;

BoundingSphere WithShadow(const BoundingSphere& sphere, Vec2 slant)
{
    // This leads from the centre along the light to the ground, and the new sphere sits halfway.
    // With a slant of (0.75, 0), a centre 4 high and a radius of 1, the way is (3, -4, 0), 5 long,
    // and the radius becomes 1.25 + 2.5 + 0.5 = 4.25.
    const Vec3 toGround = Vec3(slant.x, -1, slant.y) * sphere.Centre.y;
    return {sphere.Centre + toGround / 2.0f,
            sphere.Radius * glm::length(Vec3(slant, 1)) + glm::length(toGround) / 2 + BlurReach};
}

Pixel Max(Pixel a, Pixel b)
{
    return {std::max(a.R, b.R), std::max(a.G, b.G), std::max(a.B, b.B), std::max(a.A, b.A)};
}

} // namespace

void ShadowMap::Update(const View& view, std::span<const DrawItem> items, const TileWriter& write)
{
    FollowSun(glm::normalize(view.Lighting.SunDirection));
    const Frustum frustum(view.ViewProjection());
    for (const DrawItem& item : items)
        if (item.CastsShadow && frustum.Touches(WithShadow(item.Mesh->Sphere.Transformed(item.Transform), _slant)))
            Place(item);
    DropCastersOutOfView();

    for (int tile = 0; tile < Tiles * Tiles; ++tile)
        if (_stale[tile])
            Compose({tile % Tiles * TileSize, tile / Tiles * TileSize, TileSize, TileSize}, write);
    _stale.reset();
}

void ShadowMap::FollowSun(Vec3 direction)
{
    // The direction has length 1, so the lower limit on its height keeps the slant within 1 / 0.4
    // = 2.5.
    const Vec2 slant = Vec2(direction.x, direction.z) / std::max(-direction.y, LowestSun);
    // The comparison is with the slant in use, not with last frame's, so a slow sun still adds up
    // to a step.
    if (glm::distance(slant, _slant) < SlantStep)
        return;
    _slant = slant;
    // Without its mesh a caster fails the comparison in Place and is stamped anew. The old stamp
    // stays until then, because its area must still be invalidated.
    for (auto& [key, caster] : _casters)
        caster.Mesh.reset();
}

void ShadowMap::Place(const DrawItem& item)
{
    Caster& caster = _casters[item.Key];
    caster.InView = true;
    if (caster.Mesh == item.Mesh && caster.Transform == item.Transform)
        return;
    // The tiles that the old stamp leaves need composing as much as those the new one enters.
    Invalidate(caster.Stamp.Area);
    caster = {item.Mesh, item.Transform, ShadowStamp::Of(*item.Mesh, item.Transform, _slant), true};
    Invalidate(caster.Stamp.Area);
}

void ShadowMap::DropCastersOutOfView()
{
    for (auto entry = _casters.begin(); entry != _casters.end();) {
        // Reading the mark also clears it, so a caster must be placed again in the next update to
        // stay.
        if (std::exchange(entry->second.InView, false)) {
            ++entry;
            continue;
        }
        Invalidate(entry->second.Stamp.Area);
        entry = _casters.erase(entry);
    }
}

void ShadowMap::Invalidate(const PixelRect& area)
{
    if (area.IsEmpty())
        return;
    // Size is a power of two, so the mask wraps negative positions too: -40 becomes 2008. An area
    // 60 wide from there touches columns 62 and 63 and, wrapped round, 0.
    const int left = area.X & (Size - 1), top = area.Y & (Size - 1);
    for (int row = top / TileSize; row <= (top + area.Height - 1) / TileSize; ++row)
        for (int column = left / TileSize; column <= (left + area.Width - 1) / TileSize; ++column)
            _stale[row % Tiles * Tiles + column % Tiles] = true;
}

void ShadowMap::Compose(const PixelRect& tile, const TileWriter& write) const
{
    // Where the tile begins within the repeat of a stamp that could reach it.
    const auto within = [](int tileStart, int stampStart) {
        // The result runs from -TileSize up to Size - TileSize - 1. A negative one means that the
        // stamp begins inside the tile: tile 0 and stamp 10 give -10, so drawing starts at column
        // 10. Stamps are less than 2000 texels wide, so no second repeat can reach the same tile.
        return ((tileStart - stampStart + TileSize) & (Size - 1)) - TileSize;
    };
    std::array<Pixel, TileSize * TileSize> texels{};
    for (const auto& [key, caster] : _casters) {
        const auto& [area, stamp] = caster.Stamp;
        const int left = within(tile.X, area.X), top = within(tile.Y, area.Y);
        const int firstColumn = std::max(0, -left), endColumn = std::min(TileSize, area.Width - left);
        if (firstColumn >= endColumn)
            continue;
        for (int y = std::max(0, -top); y < std::min(TileSize, area.Height - top); ++y) {
            Pixel* row = &texels[y * TileSize];
            const Pixel* from = &stamp[(top + y) * area.Width + left + firstColumn];
            // The maximum does not depend on order, so the unordered map of casters always gives
            // the same picture.
            std::transform(row + firstColumn, row + endColumn, from, row + firstColumn, Max);
        }
    }
    write(tile, texels);
}

} // namespace grellan
