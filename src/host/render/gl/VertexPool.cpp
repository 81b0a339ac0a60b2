/*
 * Hands out room in one vertex buffer from front to back and remembers what each item's key has
 * stored there. Begin has to run before a frame's items are stored: it binds the buffer that Store
 * writes to and, if they might not fit, forgets every entry and starts again. Store itself does
 * not check the capacity, and the references it returns last only until the entries are cleared.
 */
#include "host/render/gl/VertexPool.h"

#include <algorithm>

namespace grellan {
namespace {

// The pool holds this many views' worth of vertices, so that panning seldom fills it.
constexpr std::size_t Headroom = 3;

} // namespace

VertexPool::VertexPool()
{
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    GlAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
    GlAttribute(1, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, NormalAndGloss));
    GlAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Color));
}

void VertexPool::Begin(std::size_t vertexCount)
{
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    // Every vertex is counted, even of items already stored, as all of them might have changed.
    // With 2500 of 3000 used, a view of 600 starts afresh.
    if (_used + vertexCount <= _capacity)
        return;
    _entries.clear();
    _used = 0;
    _capacity = std::max(_capacity, vertexCount * Headroom);
    glBufferData(GL_ARRAY_BUFFER, _capacity * sizeof(Vertex), nullptr, GL_DYNAMIC_DRAW);
}

const VertexPool::Entry& VertexPool::Store(const DrawItem& item)
{
    Entry& entry = _entries[item.Key];
    if (IsCurrent(entry, item))
        return entry;
    // A changed item is rewritten in place if it fits. Otherwise it moves to new room, and its old
    // room lies idle until the pool starts afresh.
    if (entry.Room < item.Mesh->Vertices.size()) {
        entry.Room = item.Mesh->Vertices.size();
        entry.FirstVertex = std::exchange(_used, _used + entry.Room);
    }
    Write(entry, item);
    return entry;
}

bool VertexPool::IsCurrent(const Entry& entry, const DrawItem& item)
{
    // Meshes are compared by address, so a mesh altered in place would go unnoticed. The entry
    // shares ownership, which keeps that address from being reused.
    return entry.Mesh == item.Mesh && entry.Transform == item.Transform &&
           std::ranges::equal(entry.Surfaces, item.Mesh->Pieces, {}, {},
                              [&](const Mesh::Piece& piece) { return Surface(item, piece); });
}

void VertexPool::Write(Entry& entry, const DrawItem& item)
{
    entry.Mesh = item.Mesh;
    entry.Transform = item.Transform;
    entry.WorldToLocal = glm::inverse(item.Transform);
    entry.Surfaces.clear();
    _scratch.clear();
    // The inverse transpose keeps normals at right angles to surfaces that are scaled unevenly.
    const glm::mat3 normals = glm::transpose(glm::mat3(entry.WorldToLocal));
    for (const Mesh::Piece& piece : item.Mesh->Pieces) {
        const Surface& surface = entry.Surfaces.emplace_back(item, piece);
        // Gloss shares the signed bytes of the normal: 0.5 is stored as 63, and -1 as -127.
        const float gloss = surface.Unlit ? -1 : std::clamp(surface.Gloss, 0.0f, 1.0f);
        for (const Mesh::Vertex& vertex : item.Mesh->VerticesOf(piece))
            _scratch.push_back({Vec3(item.Transform * Vec4(vertex.Position, 1)),
                                glm::i8vec4(Vec4(glm::normalize(normals * vertex.Normal), gloss) * 127.0f),
                                surface.Recolor(vertex.Color)});
    }
    glBufferSubData(GL_ARRAY_BUFFER, entry.FirstVertex * sizeof(Vertex), _scratch.size() * sizeof(Vertex),
                    _scratch.data());
}

} // namespace grellan
