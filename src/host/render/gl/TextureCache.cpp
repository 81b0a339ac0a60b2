#include "host/render/gl/TextureCache.h"

namespace grellan {
namespace {

// Filtering premultiplied colours keeps the colour of clear pixels from bleeding into edges.
Pixel Premultiplied(Pixel pixel)
{
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.A + 127) / 255); };
    return {scale(pixel.R), scale(pixel.G), scale(pixel.B), pixel.A};
}

void Upload(const Texture& texture, const PixelRect& region)
{
    if (region.IsEmpty())
        return;
    std::vector<Pixel> pixels;
    pixels.reserve(static_cast<std::size_t>(region.Width) * region.Height);
    for (int y = region.Y; y < region.Y + region.Height; ++y)
        for (const Pixel pixel : texture.Pixels().subspan(y * texture.Width() + region.X, region.Width))
            pixels.push_back(Premultiplied(pixel));
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.X, region.Y, region.Width, region.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
}

} // namespace

void TextureCache::Bind(const std::shared_ptr<const Texture>& texture)
{
    const auto [copy, isNew] = _copies.try_emplace(texture, texture->Width(), texture->Height(), GL_CLAMP_TO_EDGE);
    const PixelRect changes = texture->TakeChanges();
    glBindTexture(GL_TEXTURE_2D, copy->second);
    Upload(*texture, isNew ? PixelRect{0, 0, texture->Width(), texture->Height()} : changes);
}

void TextureCache::DropUnused()
{
    std::erase_if(_copies, [](const auto& copy) { return copy.first.expired(); });
}

} // namespace grellan
