/*
 * Draws a line around a silhouette by growing the mask and laying the picture over the result. The
 * mask's alpha is first spread into a cover value per pixel, and each picture pixel is then
 * blended over the line colour at that strength. Both steps share one row-by-row index.
 */
#include "host/render/pipeline/Dilation.h"

#include "host/core/Math.h"

#include <algorithm>

namespace grellan {
namespace {

// How much of each pixel the grown silhouette covers, from 0 to 255.
std::vector<float> Dilated(const Texture& mask, float pixels)
{
    const int width = mask.Width(), height = mask.Height();
    // Pixels further off than this along either axis would weigh zero or less, so the square brush
    // misses nothing.
    const int reach = static_cast<int>(std::ceil(pixels));
    const auto source = mask.Pixels();
    std::vector<float> cover(source.size());
    // Pixels beyond the border count as not solid, so a silhouette cut off by the border still
    // dabs there.
    const auto isSolid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && source[y * width + x].A == 255;
    };
    const auto dab = [&](int x, int y, float alpha) {
        for (int row = std::max(y - reach, 0); row < std::min(y + reach + 1, height); ++row) {
            for (int column = std::max(x - reach, 0); column < std::min(x + reach + 1, width); ++column) {
                // The brush has a soft rim, which keeps the line smooth.
                const float weight = std::min(pixels + 1 - glm::length(Vec2(column - x, row - y)), 1.0f);
                // The maximum keeps overlapping dabs from adding up. It also discards negative
                // weights in the corners of the square: at 4 pixels the corner is 5.66 away and
                // weighs -0.66.
                cover[row * width + column] = std::max(cover[row * width + column], weight * alpha);
            }
        }
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Whatever an inner pixel would reach, the edge reaches too.
            if (isSolid(x, y) && isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1))
                cover[y * width + x] = 255;
            else if (const float alpha = source[y * width + x].A; alpha > 0)
                dab(x, y, alpha);
        }
    }
    return cover;
}

Pixel Over(Pixel front, Pixel back, float backOpacity)
{
    // The back shows as far as the front lets it through: a front alpha of 55 over a full line
    // leaves 200 behind, 255 in total.
    const float behind = backOpacity * (255 - front.A) / 255;
    const float alpha = front.A + behind;
    // With nothing on either side, mix would divide by zero.
    if (alpha <= 0)
        return front;
    const auto mix = [&](int near, int far) { return std::uint8_t((near * front.A + far * behind) / alpha + 0.5f); };
    return {mix(front.R, back.R), mix(front.G, back.G), mix(front.B, back.B), std::uint8_t(alpha + 0.5f)};
}

} // namespace

Texture OverDilated(const Texture& picture, const Texture& mask, float pixels, const Color& color)
{
    const std::vector<float> cover = Dilated(mask, pixels);
    const Pixel line = ToPixel(color);
    std::vector<Pixel> result(picture.Pixels().begin(), picture.Pixels().end());
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = Over(result[i], line, cover[i] * color.a);
    return {picture.Width(), picture.Height(), std::move(result)};
}

} // namespace grellan
