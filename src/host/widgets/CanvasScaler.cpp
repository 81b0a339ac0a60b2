/*
 * Compares the screen with the design's size on each axis and makes one scale of the two ratios.
 */
#include "host/widgets/CanvasScaler.h"

#include "host/platform/Screen.h"

namespace grellan {

float CanvasScaler::ScaleFactor() const
{
    const Vec2 ratio = Vec2(Screen::Size()) / ReferenceResolution;
    if (!MatchWidthOrHeight)
        return std::min(ratio.x, ratio.y);
    // A weighted geometric mean: ratios of 1 and 4 at 0.5 give 2.
    return std::pow(ratio.x, 1 - *MatchWidthOrHeight) * std::pow(ratio.y, *MatchWidthOrHeight);
}

} // namespace grellan
