#pragma once

#include "host/core/Math.h"
#include "host/render/Texture.h"

#include <memory>
#include <optional>

namespace grellan {

struct DrawVertex {
    Vec2 Position;
    Vec2 Uv;
    Pixel Color;
};

// Flat, textured and coloured triangles in canvas units, painted in the order they were added. Neighbours with the same
// texture and clip rectangle share a batch. Clearing keeps the memory.
class DrawList {
public:
    struct Batch {
        std::shared_ptr<const grellan::Texture> Texture; // none paints the vertex colours alone
        std::optional<Rect> Clip;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
    };

    void Clear();

    // Confines what is added from now on to a rectangle in canvas units.
    void SetClip(const std::optional<Rect>& clip) { _clip = clip; }

    // The indices count from the first of these vertices; either winding shows.
    void AddTriangles(const std::shared_ptr<const Texture>& texture, std::span<const DrawVertex> vertices,
                      std::span<const std::uint32_t> indices);
    // Four vertices a quad, in order around it.
    void AddQuads(const std::shared_ptr<const Texture>& texture, std::span<const DrawVertex> vertices);

    std::span<const DrawVertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    Batch& BatchFor(const std::shared_ptr<const Texture>& texture);

    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    std::optional<Rect> _clip;
};

} // namespace grellan
