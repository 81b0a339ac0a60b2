#pragma once

#include "host/widgets/Widgets.h"

namespace grellan {

// What an eye sees of what the canvases paint, in pixels.
struct Sight {
    // Boxes that touch by a pixel or less still read as two.
    static constexpr float Touch = 1;
    // A picture this faint leaves what lies under it readable.
    static constexpr float SeeThrough = 0.5f;

    // The part of an area that the screen's edges and the graphic's clip leave to be seen.
    static Rect Seen(Rect area, const Sighting& by);
    // Whether the screen's edges or the graphic's clip cut any of it off.
    static bool IsCut(const Sighting& drawn);
    // Whether what is seen of two graphics meets by more than a touch.
    static bool Meet(const Sighting& one, const Sighting& other);
    // Whether what is seen of one graphic takes in all that is seen of another.
    static bool Covers(const Sighting& over, const Sighting& under);
};

} // namespace grellan
