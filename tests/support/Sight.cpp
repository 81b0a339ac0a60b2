/*
 * Judges by rectangles what can be seen of painted graphics. Seen trims an area to the screen and
 * the clip, and the other checks compare trimmed areas with a pixel's tolerance.
 */
#include "support/Sight.h"

#include "host/platform/Screen.h"

#include <algorithm>

namespace grellan {

Rect Sight::Seen(Rect area, const Sighting& by)
{
    const Rect screen{{0, 0}, Vec2(Screen::Size())};
    // An area wholly outside comes out with its min beyond its max, so its width or height is
    // negative.
    for (const Rect& cut : {screen, by.Clip.value_or(screen)})
        area = {glm::max(area.min, cut.min), glm::min(area.max, cut.max)};
    return area;
}

bool Sight::IsCut(const Sighting& drawn)
{
    return std::ranges::any_of(drawn.Areas, [&](const Rect& area) {
        const Rect seen = Seen(area, drawn);
        // Counts a negative width as 0: an area 100 wide that starts 20 past the right edge loses
        // 100, not 120.
        return area.Width() - std::max(seen.Width(), 0.0f) > Touch ||
               area.Height() - std::max(seen.Height(), 0.0f) > Touch;
    });
}

bool Sight::Meet(const Sighting& one, const Sighting& other)
{
    for (const Rect& a : one.Areas) {
        for (const Rect& b : other.Areas) {
            const Rect x = Seen(a, one), y = Seen(b, other);
            if (std::min(x.max.x, y.max.x) - std::max(x.min.x, y.min.x) > Touch &&
                std::min(x.max.y, y.max.y) - std::max(x.min.y, y.min.y) > Touch)
                return true;
        }
    }
    return false;
}

bool Sight::Covers(const Sighting& over, const Sighting& under)
{
    return std::ranges::all_of(under.Areas, [&](const Rect& area) {
        const Rect seen = Seen(area, under);
        // What cannot be seen counts as covered. Otherwise a single area must cover it, as two
        // halves are not added up.
        return seen.Width() <= 0 || seen.Height() <= 0 || std::ranges::any_of(over.Areas, [&](const Rect& cover) {
                   const Rect by = Seen(cover, over);
                   return by.min.x <= seen.min.x + Touch && by.min.y <= seen.min.y + Touch &&
                          by.max.x >= seen.max.x - Touch && by.max.y >= seen.max.y - Touch;
               });
    });
}

} // namespace grellan
