#include "host/render/pipeline/Dilation.h"

#include "host/core/Math.h"

#include <algorithm>

namespace grellan {
namespace {

// How much of each pixel the grown silhouette covers, from 0 to 255.
std::vector<float> Dilated(const Texture& mask, float pixels)
{
    const int width = mask.Width(), height = mask.Height();
    const int reach = static_cast<int>(std::ceil(pixels));
    const auto source = mask.Pixels();
    std::vector<float> cover(source.size());
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // The brush has a soft rim, which keeps the line smooth.
            const float weight = std::min(pixels + 1 - glm::length(Vec2(dx, dy)), 1.0f);
            if (weight <= 0)
                continue;
            for (int y = std::max(0, -dy); y < std::min(height, height - dy); ++y) {
                for (int x = std::max(0, -dx); x < std::min(width, width - dx); ++x) {
                    float& covered = cover[y * width + x];
                    covered = std::max(covered, weight * source[(y + dy) * width + x + dx].A);
                }
            }
        }
    }
    return cover;
}

Pixel Over(Pixel front, Pixel back, float backOpacity)
{
    const float behind = backOpacity * (255 - front.A) / 255;
    const float alpha = front.A + behind;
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
