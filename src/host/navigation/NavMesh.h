#pragma once

#include "host/core/Math.h"

#include <memory>
#include <span>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace grellan {

// The walkable part of a flat rectangle, in square tiles that are built one at a time. Points are (x, z).
class NavMesh {
public:
    explicit NavMesh(const Rect& area);

    int TileCount() const { return _tiles.x * _tiles.y; }
    // Whether a cut there changes the tile.
    bool Touches(int tile, const Rect& cut) const;
    void BuildTile(int tile, std::span<const Rect> cuts);

    std::optional<Vec2> NearestPoint(Vec2 point, float maxDistance) const;
    // The corners of the way, from the walkable point nearest to `from` to as near to `to` as one can get.
    std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;

private:
    Int2 TilePlace(int tile) const { return {tile % _tiles.x, tile / _tiles.x}; }
    Rect PaddedArea(int tile) const;

    Rect _area;
    Int2 _tiles;
    std::shared_ptr<dtNavMesh> _mesh;
    std::shared_ptr<dtNavMeshQuery> _query;
};

} // namespace grellan
