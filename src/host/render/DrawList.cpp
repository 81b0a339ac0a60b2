/*
 * Gathers triangles into one vertex array and one index array, and divides the indices into
 * batches. Only the last batch can grow, because joining an earlier one would change the painting
 * order.
 */
#include "host/render/DrawList.h"

namespace grellan {

void DrawList::Clear()
{
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _clip.reset();
}

void DrawList::AddTriangles(const std::shared_ptr<const Texture>& texture, std::span<const DrawVertex> vertices,
                            std::span<const std::uint32_t> indices)
{
    if (indices.empty())
        return;
    // This must precede the appending below, since a new batch takes the current index count as
    // its start.
    BatchFor(texture).IndexCount += indices.size();
    // With 8 vertices stored, indices 0, 1, 2 become 8, 9, 10, so the new vertices may only be
    // inserted afterwards.
    for (const std::uint32_t index : indices)
        _indices.push_back(_vertices.size() + index);
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void DrawList::AddQuads(const std::shared_ptr<const Texture>& texture, std::span<const DrawVertex> vertices)
{
    static constexpr std::uint32_t Quad[] = {0, 1, 2, 0, 2, 3};
    for (; vertices.size() >= 4; vertices = vertices.subspan(4))
        AddTriangles(texture, vertices.first(4), Quad);
}

DrawList::Batch& DrawList::BatchFor(const std::shared_ptr<const Texture>& texture)
{
    if (_batches.empty() || _batches.back().Texture != texture || _batches.back().Clip != _clip)
        _batches.push_back({texture, _clip, static_cast<std::uint32_t>(_indices.size()), 0});
    return _batches.back();
}

} // namespace grellan
