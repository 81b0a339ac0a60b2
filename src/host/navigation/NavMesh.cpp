/*
 * Builds a flat walkable surface in square tiles with Recast and searches it with Detour.
 * BuildTile marks the cells of one tile as walkable or cut, traces them into polygons and swaps
 * the result into the mesh. NearestPoint and FindPath first find a foothold on the polygons and
 * then answer in ground coordinates. The constructor lays out the tiles but leaves them empty, so
 * nothing can be found until BuildTile has run.
 */
#include "host/navigation/NavMesh.h"

#include "host/core/Error.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <array>

namespace grellan {

namespace {

constexpr float CellSize = 0.125f;
constexpr int TileCells = 48;
// A tile is built with a rim of its neighbours' cells, so that their edges meet.
constexpr int RimCells = 2;
// 48 cells and a rim of 2 on both sides make 52.
constexpr int PaddedCells = TileCells + 2 * RimCells;
// 48 cells of 0.125 make 6 units.
constexpr float TileSize = TileCells * CellSize;

// The ground is flat, so heights only have to be plausible.
constexpr int HeadroomCells = 3;
constexpr float Headroom = 1;

constexpr float MaxOutlineError = 0.4f;
constexpr int MaxPolygonsPerTile = 1024;
constexpr int MaxSearchNodes = 4096;
constexpr int MaxPathLength = 512;
constexpr unsigned short WalkableFlag = 1;

using Point = std::array<float, 3>;

// The y of a ground point becomes z, as the libraries have y pointing up: (3, 4) becomes {3, 0,
// 4}.
Point OnGround(Vec2 point, float height = 0)
{
    return {point.x, height, point.y};
}

Vec2 FromAbove(const Point& point)
{
    return {point[0], point[2]};
}

void Require(bool succeeded)
{
    if (!succeeded)
        throw Error("The walkable surface could not be built");
}

// Turns a failed allocation into an error, and has the library's own function release the object,
// also when a later step throws.
template <class T>
std::shared_ptr<T> Own(T* allocated, void (*release)(T*))
{
    Require(allocated);
    return {allocated, release};
}

// A cell is covered when its centre is.
using CellGrid = std::array<std::array<bool, PaddedCells>, PaddedCells>;

// Sets the cells from first up to but not including end, clamped to the grid. Rounding picks cells
// by their centres: from 0.2 to 0.5 is 1.6 to 4 cells, so cells 2 and 3 are set, while cell 1,
// centred at 0.1875, is not. A rectangle that covers no centre sets nothing.
void SetCells(CellGrid& cells, Vec2 origin, const Rect& covered, bool value)
{
    const auto cellAt = [&](Vec2 point) {
        return Int2(glm::clamp(glm::round((point - origin) / CellSize), 0.0f, float{PaddedCells}));
    };
    const Int2 first = cellAt(covered.min), end = cellAt(covered.max);
    for (int z = first.y; z < end.y; ++z) {
        for (int x = first.x; x < end.x; ++x)
            cells[z][x] = value;
    }
}

std::shared_ptr<rcPolyMesh> TracePolygons(const CellGrid& walkable, const Rect& area)
{
    rcContext context(false);
    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    // The field starts one cell below the ground, so the spans from 0 to 1 added below have their
    // top at height 0.
    Require(rcCreateHeightfield(&context, *field, PaddedCells, PaddedCells, OnGround(area.min, -CellSize).data(),
                                OnGround(area.max, Headroom).data(), CellSize, CellSize));
    for (int z = 0; z < PaddedCells; ++z) {
        for (int x = 0; x < PaddedCells; ++x)
            Require(!walkable[z][x] || rcAddSpan(&context, *field, x, z, 0, 1, RC_WALKABLE_AREA, 0));
    }

    const auto compact = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    // Each step needs the result of the one before, and && stops at the first failure. The rim
    // given to the regions is left out of the contours, so the polygons cover only the tile
    // itself. No margin is taken off for the width of a walker; cuts block just what they cover.
    Require(rcBuildCompactHeightfield(&context, HeadroomCells, 1, *field, *compact) &&
            rcBuildRegionsMonotone(&context, *compact, RimCells, 0, 0) &&
            rcBuildContours(&context, *compact, MaxOutlineError, 0, *contours) &&
            rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    return polygons;
}

void AddTile(dtNavMesh& mesh, Int2 place, rcPolyMesh& polygons)
{
    // The default query filter passes only polygons with some flag set, so without this none would
    // be found.
    std::fill_n(polygons.flags, polygons.npolys, WalkableFlag);
    dtNavMeshCreateParams tile{.verts = polygons.verts,
                               .vertCount = polygons.nverts,
                               .polys = polygons.polys,
                               .polyFlags = polygons.flags,
                               .polyAreas = polygons.areas,
                               .polyCount = polygons.npolys,
                               .nvp = polygons.nvp,
                               .tileX = place.x,
                               .tileY = place.y,
                               .walkableHeight = Headroom,
                               .walkableClimb = CellSize,
                               .cs = CellSize,
                               .ch = CellSize};
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &data, &size));
    // With this flag the mesh frees the data once the tile is added. If adding fails the data is
    // still ours, and has to be freed before Require throws.
    const bool added = dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
    if (!added)
        dtFree(data);
    Require(added);
}

struct Foothold {
    dtPolyRef polygon = 0;
    Point point{};
};

// Searches ever further, since the answer is nearly always close by.
std::optional<Foothold> FindFoothold(const dtNavMeshQuery& query, Vec2 point, float maxDistance)
{
    const dtQueryFilter anywhere;
    // With a limit of 10 the reach goes 1, 4, 10 and then gives up.
    for (float reach = std::min(1.0f, maxDistance);; reach = std::min(reach * 4, maxDistance)) {
        Foothold found;
        query.findNearestPoly(OnGround(point).data(), OnGround(Vec2(reach), Headroom).data(), &anywhere, &found.polygon,
                              found.point.data());
        // The search covers a box, whose corners lie further off than reach. A hit there is not
        // accepted, since something nearer could lie just outside a side of the box. The small
        // extra allows for rounding.
        if (found.polygon && glm::distance(FromAbove(found.point), point) <= reach + 1e-4f)
            return found;
        if (!(reach < maxDistance))
            return std::nullopt;
    }
}

} // namespace

NavMesh::NavMesh(const Rect& area)
    : _area(area), _tiles(glm::max(glm::ceil(area.Size() / TileSize), 1.0f)),
      _mesh(Own(dtAllocNavMesh(), dtFreeNavMesh)), _query(Own(dtAllocNavMeshQuery(), dtFreeNavMeshQuery))
{
    const dtNavMeshParams layout{{area.min.x, 0, area.min.y}, TileSize, TileSize, TileCount(), MaxPolygonsPerTile};
    Require(dtStatusSucceed(_mesh->init(&layout)) && dtStatusSucceed(_query->init(_mesh.get(), MaxSearchNodes)));
}

// Tests against the padded area, so a cut in the rim counts for this tile too. Merely sharing an
// edge does not count.
bool NavMesh::Touches(int tile, const Rect& cut) const
{
    const Rect area = PaddedArea(tile);
    return cut.min.x < area.max.x && cut.max.x > area.min.x && cut.min.y < area.max.y && cut.max.y > area.min.y;
}

void NavMesh::BuildTile(int tile, std::span<const Rect> cuts)
{
    const Rect area = PaddedArea(tile);
    CellGrid walkable{};
    // Cells outside the whole area stay unwalkable. Cuts come after the floor so that they win.
    SetCells(walkable, area.min, _area, true);
    for (const Rect& cut : cuts)
        SetCells(walkable, area.min, cut, false);
    // Traced before the old tile is removed, so a failure here leaves the old one in place.
    const auto polygons = TracePolygons(walkable, area);

    const Int2 place = TilePlace(tile);
    // The old tile has to go first, as the mesh does not accept a second one in the same place.
    if (const dtTileRef old = _mesh->getTileRefAt(place.x, place.y, 0))
        _mesh->removeTile(old, nullptr, nullptr);
    // A tile that is cut away entirely has no polygons to build from and is left empty.
    if (polygons->npolys > 0)
        AddTile(*_mesh, place, *polygons);
}

std::optional<Vec2> NavMesh::NearestPoint(Vec2 point, float maxDistance) const
{
    // No point of the area is further away than this, so even an infinite maxDistance ends the
    // search.
    const float beyondEverything = glm::distance(point, _area.Center()) + glm::length(_area.Size());
    const auto foothold = FindFoothold(*_query, point, std::min(maxDistance, beyondEverything));
    return foothold ? std::optional(FromAbove(foothold->point)) : std::nullopt;
}

// The path begins at the foothold nearest to from, which may lie elsewhere than from itself. It is
// empty when either end has no foothold within reach.
std::vector<Vec2> NavMesh::FindPath(Vec2 from, Vec2 to) const
{
    const float reach = 2 * glm::length(_area.Size());
    const auto start = FindFoothold(*_query, from, reach), end = FindFoothold(*_query, to, reach);
    if (!start || !end)
        return {};

    const dtQueryFilter anywhere;
    std::array<dtPolyRef, MaxPathLength> corridor;
    std::array<Point, MaxPathLength> corners;
    int polygonCount = 0, cornerCount = 0;
    // If the goal cannot be reached, the corridor ends at the polygon found nearest to it, and the
    // path leads there.
    _query->findPath(start->polygon, end->polygon, start->point.data(), end->point.data(), &anywhere, corridor.data(),
                     &polygonCount, MaxPathLength);
    _query->findStraightPath(start->point.data(), end->point.data(), corridor.data(), polygonCount,
                             reinterpret_cast<float*>(corners.data()), nullptr, nullptr, &cornerCount, MaxPathLength);

    std::vector<Vec2> path(cornerCount);
    std::transform(corners.begin(), corners.begin() + cornerCount, path.begin(), FromAbove);
    return path;
}

// With the area starting at 0, tile 1 across spans 5.75 to 12.25: its own 6 to 12 and a rim of
// 0.25 on both sides.
Rect NavMesh::PaddedArea(int tile) const
{
    const Vec2 corner = _area.min + Vec2(TilePlace(tile)) * TileSize - RimCells * CellSize;
    return {corner, corner + PaddedCells * CellSize};
}

} // namespace grellan
