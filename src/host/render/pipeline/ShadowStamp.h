#pragma once

#include "host/render/Mesh.h"

namespace grellan {

// The soft shadow of one mesh, as texels on the ground plane. Red is the shade it casts on the ground, green the height
// of the highest surface along that ray of sunlight, and blue the dimness around its foot.
struct ShadowStamp {
    static constexpr float TexelsPerUnit = 16;
    static constexpr float HighestCaster = 8;
    // Tiles, roads and soil stay below this height: they take shadows as the ground does, and cast none.
    static constexpr float GroundHeight = 0.18f;

    PixelRect Area; // x and z, in texels from the world's origin
    std::vector<Pixel> Texels;

    // `slant` is how far a shadow moves along the ground for each unit of height.
    static ShadowStamp Of(const Mesh& mesh, const Mat4& transform, Vec2 slant);
};

} // namespace grellan
