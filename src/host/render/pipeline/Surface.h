#pragma once

#include "host/render/View.h"

namespace grellan {

// The groups that triangles are drawn in, in order.
enum class Pass { Backdrop, Opaque, Outlined, Transparent };

// The look of one piece of an item, once the item's material and tint are laid over the model's paint.
struct Surface {
    Vec4 Scale{1};
    Vec4 Offset{0};
    float Grayscale = 0;
    float Gloss = 0;
    bool Unlit = false;
    grellan::Pass Pass = Pass::Opaque;

    Surface(const DrawItem& item, const Mesh::Piece& piece);
    bool operator==(const Surface&) const = default;

    Pixel Recolor(Pixel paint) const;
};

} // namespace grellan
