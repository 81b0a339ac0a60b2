/*
 * Holds pictures that are either filled at construction or painted by a callback on first access.
 * Reads and writes go through Pixels, which runs the callback at most once. Write also widens a
 * single changed rectangle, which TakeChanges hands over and empties.
 */
#include "host/render/Texture.h"

#include "host/core/Error.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace grellan {
namespace {

// Rounds to the nearest step, so 0.5 gives 128. A NaN fails the comparison and becomes 0.
std::uint8_t ToByte(float channel)
{
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

std::size_t Area(int width, int height)
{
    if (width < 0 || height < 0)
        throw Error("A texture cannot have a negative size");
    // Widened before the multiplication, so that the product is not computed as an int.
    return static_cast<std::size_t>(width) * height;
}

PixelRect Union(const PixelRect& a, const PixelRect& b)
{
    // Only the first rectangle may be empty, since Write returns early on an empty region. The
    // result is a bounding box: 2 by 2 blocks at (0, 0) and (4, 4) give 6 by 6 at the origin,
    // untouched pixels included.
    if (a.IsEmpty())
        return b;
    const int x = std::min(a.X, b.X);
    const int y = std::min(a.Y, b.Y);
    return {x, y, std::max(a.X + a.Width, b.X + b.Width) - x, std::max(a.Y + a.Height, b.Y + b.Height) - y};
}

} // namespace

Pixel ToPixel(const Color& color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Texture::Texture(int width, int height, Pixel fill) : _width(width), _height(height), _pixels(Area(width, height), fill)
{}

Texture::Texture(int width, int height, std::vector<Pixel> pixels)
    : _width(width), _height(height), _pixels(std::move(pixels))
{
    if (_pixels.size() != Area(width, height))
        throw Error("The pixels do not match the texture's size");
}

Texture::Texture(int width, int height, std::function<Texture()> paint)
    : _width(width), _height(height), _paint(std::move(paint))
{}

std::span<const Pixel> Texture::Pixels() const
{
    if (_paint) {
        // Blank first, so that a painter that throws does so once and leaves a usable picture.
        _pixels.resize(Area(_width, _height));
        // The callback is taken out before it runs, so a painter that reads this same texture gets
        // blank pixels instead of endless recursion.
        const Texture painted = std::exchange(_paint, nullptr)();
        if (painted._width != _width || painted._height != _height)
            throw Error("A texture was painted at another size than it promised");
        std::ranges::copy(painted.Pixels(), _pixels.begin());
    }
    return _pixels;
}

void Texture::Write(const PixelRect& region, std::span<const Pixel> pixels)
{
    if (region.IsEmpty())
        return;
    // The sizes are compared by subtraction because X + Width could overflow an int.
    if (region.X < 0 || region.Y < 0 || region.Width > _width - region.X || region.Height > _height - region.Y ||
        pixels.size() != Area(region.Width, region.Height))
        throw Error("The region does not fit the texture");
    // A deferred picture must be painted first: until then there are no pixels to write into, and
    // painting later would cover the new region.
    Pixels();
    for (int row = 0; row < region.Height; ++row)
        std::copy_n(&pixels[Area(region.Width, row)], region.Width, &_pixels[Area(_width, region.Y + row) + region.X]);
    _changes = Union(_changes, region);
}

void Texture::SavePng(const std::string& file) const
{
    // The surface borrows the pixels without copying them, and freeing it leaves them to the
    // texture.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Pixels().data()), _width, _height, 32,
                                           _width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw Error("Cannot write {}: {}", file, SDL_GetError());
}

PixelRect Texture::TakeChanges() const
{
    return std::exchange(_changes, {});
}

} // namespace grellan
