#pragma once

#include "host/navigation/NavMesh.h"
#include "host/scene/Component.h"

namespace grellan {

// The scene's walkable ground: a level rectangle around its object, less the obstacles. It notices their changes
// within a quarter of a second, and takes them in one tile a frame.
class NavSurface final : public Component {
    CLASS(NavSurface, Component);

public:
    // Along x and z.
    Vec2 Size{10};
    // How far walkers keep from obstacles.
    float Clearance = 0.25f;
    FIELDS(Size, Clearance);

    static Ref<NavSurface> Current();
    // Makes the current surface, if any, look at the obstacles now.
    static void Refresh();

    // The walkable point nearest to this one, at its height.
    std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance = std::numeric_limits<float>::max());
    // Corners at the height of `from`. The way ends short where the destination is out of reach.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to);
    // Grows whenever a change has been taken in, after which older paths may be wrong.
    int Version() const { return _version; }

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void LateTick() override;

    const NavMesh& Mesh();
    void NoticeChanges();
    void BuildNextTile();

    std::optional<NavMesh> _mesh;
    // Sorted, so that two readings can be compared.
    std::vector<Rect> _cuts, _previousCuts;
    std::vector<int> _staleTiles;
    float _sinceLastLook = 0;
    int _version = 0;
};

} // namespace grellan
