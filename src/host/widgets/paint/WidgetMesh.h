#pragma once

#include "host/render/DrawList.h"

namespace grellan {

// The triangles of one graphic in its own space, three vertices each. Mesh modifiers edit them freely.
struct WidgetMesh {
    std::vector<DrawVertex> Vertices;

    // The corners go round the quad.
    void AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d);
    // Adds the parts of the triangles that lie on the side of a line which its normal points to.
    void AddCut(std::span<const DrawVertex> triangles, Vec2 pointOnLine, Vec2 normal);
};

} // namespace grellan
