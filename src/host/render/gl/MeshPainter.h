#pragma once

#include "host/render/gl/VertexPool.h"
#include "host/render/pipeline/ShadowMap.h"

namespace grellan {

class Frustum;

// Draws items into the bound target with one call for each pass. Triangles that face away or lie outside the view are
// dropped here, where that costs far less than in a software driver.
class MeshPainter {
public:
    MeshPainter();

    void Draw(const View& view, std::span<const DrawItem> items, Vec2 targetSize, FrameStats& stats);

private:
    struct Visible {
        const DrawItem* Item;
        BoundingSphere Sphere;
        float Depth;
        const VertexPool::Entry* Stored = nullptr;
    };

    struct Outline {
        std::size_t FirstIndex;
        std::size_t IndexCount;
        grellan::Color Color;
    };

    struct Shadows {
        Shadows();

        GlTexture Texture;
        ShadowMap Map;
    };

    void FindVisible(const View& view, const Frustum& frustum, std::span<const DrawItem> items);
    void ListTriangles(const View& view, const Frustum& frustum);
    void ListTriangles(const Visible& visible, bool transparent, const Frustum& frustum, Vec4 eye);
    void BindShadows(const View& view, std::span<const DrawItem> items);
    void SetLighting(const View& view);
    void DrawPass(Pass pass, FrameStats& stats);
    void DrawOutlines(const View& view, Vec2 targetSize, FrameStats& stats);
    std::vector<std::uint32_t>& IndicesOf(Pass pass) { return _indices[static_cast<int>(pass)]; }

    GlProgram _lit;
    GlProgram _outline;
    GlBuffer _indexBuffer;
    VertexPool _pool;
    std::optional<Shadows> _shadows;
    std::vector<Visible> _visible;
    std::vector<Outline> _outlines;
    std::array<std::vector<std::uint32_t>, static_cast<int>(Pass::Transparent) + 1> _indices;
};

} // namespace grellan
