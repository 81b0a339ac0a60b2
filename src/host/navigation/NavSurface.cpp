/*
 * Keeps a mesh in step with the obstacles on the roster. The first query or late tick builds it
 * whole; after that, readings of the obstacles queue the tiles that changed, and each late tick
 * either builds one or, with none waiting, may take a new reading. Queries in between see the
 * tiles built so far.
 */
#include "host/navigation/NavSurface.h"

#include "host/core/Clock.h"
#include "host/core/Lists.h"
#include "host/navigation/NavObstacle.h"
#include "host/scene/Roster.h"

namespace grellan {

namespace {

constexpr float LookInterval = 0.25f;

bool Precedes(const Rect& a, const Rect& b)
{
    // Compares all four edges, so that only equal rectangles tie and an edge that moved counts as
    // a change.
    return std::tie(a.min.x, a.min.y, a.max.x, a.max.y) < std::tie(b.min.x, b.min.y, b.max.x, b.max.y);
}

} // namespace

Ref<NavSurface> NavSurface::Current()
{
    return PerRun<Ref<NavSurface>>();
}

void NavSurface::Refresh()
{
    if (const auto surface = Current(); surface && surface->_mesh)
        surface->NoticeChanges();
}

std::optional<Vec3> NavSurface::NearestPoint(Vec3 point, float maxDistance)
{
    const auto nearest = Mesh().NearestPoint({point.x, point.z}, maxDistance);
    return nearest ? std::optional(Vec3(nearest->x, point.y, nearest->y)) : std::nullopt;
}

std::vector<Vec3> NavSurface::FindPath(Vec3 from, Vec3 to)
{
    std::vector<Vec3> path;
    for (const Vec2 corner : Mesh().FindPath({from.x, from.z}, {to.x, to.z}))
        path.emplace_back(corner.x, from.y, corner.y);
    return path;
}

void NavSurface::OnActivated()
{
    PerRun<Ref<NavSurface>>() = this;
}

void NavSurface::OnDeactivated()
{
    // A surface activated later may have taken the place, and must keep it.
    if (Current() == this)
        PerRun<Ref<NavSurface>>() = nullptr;
}

void NavSurface::LateTick()
{
    Mesh();
    _sinceLastLook += Clock::DeltaTime();
    if (!_staleTiles.empty())
        BuildNextTile();
    else if (_sinceLastLook >= LookInterval)
        NoticeChanges();
}

const NavMesh& NavSurface::Mesh()
{
    if (_mesh)
        return *_mesh;
    const Vec2 center{Object().Position().x, Object().Position().z};
    _mesh.emplace(Rect{center - Size * 0.5f, center + Size * 0.5f});
    NoticeChanges();
    // The first reading counts every cut as new, but the loop below builds all tiles anyway.
    _staleTiles.clear();
    for (int tile = 0; tile < _mesh->TileCount(); ++tile)
        _mesh->BuildTile(tile, _cuts);
    return *_mesh;
}

void NavSurface::NoticeChanges()
{
    _sinceLastLook = 0;
    std::swap(_cuts, _previousCuts);
    _cuts.clear();
    Roster<NavObstacle>::ForEach([this](const NavObstacle& obstacle) {
        const Rect covered = obstacle.WorldRect();
        _cuts.push_back({covered.min - Clearance, covered.max + Clearance});
    });
    std::ranges::sort(_cuts, Precedes);

    std::vector<Rect> changed;
    // A moved obstacle leaves both its old and its new rectangle here, so the tiles it left are
    // rebuilt too.
    std::ranges::set_symmetric_difference(_cuts, _previousCuts, std::back_inserter(changed), Precedes);
    for (int tile = 0; tile < _mesh->TileCount(); ++tile) {
        const auto touchesTile = [&](const Rect& cut) { return _mesh->Touches(tile, cut); };
        if (std::ranges::any_of(changed, touchesTile) && !Contains(_staleTiles, tile))
            _staleTiles.push_back(tile);
    }
}

void NavSurface::BuildNextTile()
{
    const int tile = _staleTiles.back();
    _staleTiles.pop_back();
    _mesh->BuildTile(tile, _cuts);
    // Three stale tiles take three ticks but raise the version once, after the last.
    if (_staleTiles.empty())
        ++_version;
}

} // namespace grellan
