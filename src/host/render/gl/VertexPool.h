#pragma once

#include "host/render/gl/Gl.h"
#include "host/render/pipeline/Surface.h"

#include <unordered_map>

namespace grellan {

// One buffer with the world-space vertices of everything drawn lately, so that any mix of meshes is a single draw call.
// An item is written again only when it moves or changes its look. When the buffer is full it starts afresh.
class VertexPool {
public:
    struct Entry {
        std::shared_ptr<const grellan::Mesh> Mesh;
        Mat4 Transform{1};
        Mat4 WorldToLocal{1};
        std::vector<Surface> Surfaces; // one for each piece
        std::uint32_t FirstVertex = 0;
        std::size_t Room = 0;
    };

    VertexPool();

    // Binds the pool and makes sure that items with this many vertices in all can be stored.
    void Begin(std::size_t vertexCount);
    const Entry& Store(const DrawItem& item);

private:
    struct Vertex {
        Vec3 Position;
        glm::i8vec4 NormalAndGloss; // a negative gloss is unlit
        Pixel Color;
    };

    static bool IsCurrent(const Entry& entry, const DrawItem& item);
    void Write(Entry& entry, const DrawItem& item);

    GlVertexArray _layout;
    GlBuffer _buffer;
    std::size_t _capacity = 0;
    std::size_t _used = 0;
    std::unordered_map<const void*, Entry> _entries;
    std::vector<Vertex> _scratch;
};

} // namespace grellan
