/*
 * Mirrors textures into GL and uploads only what has changed. The first Bind of a texture makes
 * its copy and sends all of it; later ones send just the region that the texture reports. Copies
 * are keyed by weak pointers compared by owner, so a new texture at a reused address is never
 * taken for an old one, and DropUnused frees the copies whose originals are gone.
 */
#include "host/render/gl/TextureCache.h"

#include <algorithm>

namespace grellan {
namespace {

// Filtering premultiplied colours keeps the colour of clear pixels from bleeding into edges.
Pixel Premultiplied(Pixel pixel)
{
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.A + 127) / 255); };
    return {scale(pixel.R), scale(pixel.G), scale(pixel.B), pixel.A};
}

void Upload(const Texture& texture, const PixelRect& region)
{
    if (region.IsEmpty())
        return;
    // In bands, which spares a second copy of a whole page.
    constexpr int BandHeight = 16;
    std::vector<Pixel> band(static_cast<std::size_t>(region.Width) * BandHeight);
    for (int top = region.Y, end = region.Y + region.Height; top < end; top += BandHeight) {
        // The last band may be shorter: 40 rows go up as 16, 16 and 8.
        const int rows = std::min(BandHeight, end - top);
        for (int row = 0; row < rows; ++row)
            std::ranges::transform(texture.Pixels().subspan((top + row) * texture.Width() + region.X, region.Width),
                                   &band[row * region.Width], Premultiplied);
        glTexSubImage2D(GL_TEXTURE_2D, 0, region.X, top, region.Width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
}

} // namespace

void TextureCache::Bind(const std::shared_ptr<const Texture>& texture)
{
    const auto [copy, isNew] = _copies.try_emplace(texture, texture->Width(), texture->Height(), GL_CLAMP_TO_EDGE);
    // Changes are taken for a new copy too, as its full upload already includes them.
    const PixelRect changes = texture->TakeChanges();
    glBindTexture(GL_TEXTURE_2D, copy->second);
    Upload(*texture, isNew ? PixelRect{0, 0, texture->Width(), texture->Height()} : changes);
}

void TextureCache::DropUnused()
{
    std::erase_if(_copies, [](const auto& copy) { return copy.first.expired(); });
}

} // namespace grellan
