#pragma once

#include "host/core/Math.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace grellan {

// Eight bits a channel; the colour is not multiplied by the alpha.
struct Pixel {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;

    bool operator==(const Pixel&) const = default;
};

Pixel ToPixel(const Color& color);

// A block of pixels, counted from the top left.
struct PixelRect {
    int X = 0, Y = 0, Width = 0, Height = 0;

    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

// A picture in main memory, top row first, so that the UV (0, 0) is its top left corner. The renderer uploads what
// changed when it next draws with it.
class Texture {
public:
    Texture(int width, int height, Pixel fill = {});
    Texture(int width, int height, std::vector<Pixel> pixels);
    // Painted only when its pixels are first needed.
    Texture(int width, int height, std::function<Texture()> paint);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsPainted() const { return !_paint; }
    std::span<const Pixel> Pixels() const;
    Pixel At(int x, int y) const { return Pixels()[static_cast<std::size_t>(y) * _width + x]; }

    // Replaces a region with tightly packed rows.
    void Write(const PixelRect& region, std::span<const Pixel> pixels);

    void SavePng(const std::string& file) const;

    // For the renderer: the region written since it last asked.
    PixelRect TakeChanges() const;

private:
    int _width;
    int _height;
    mutable std::vector<Pixel> _pixels;
    mutable std::function<Texture()> _paint;
    mutable PixelRect _changes;
};

} // namespace grellan
