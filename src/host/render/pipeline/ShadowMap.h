#pragma once

#include "host/render/View.h"
#include "host/render/pipeline/ShadowStamp.h"

#include <bitset>
#include <functional>
#include <unordered_map>

namespace grellan {

// The shadows in view, as a picture laid over the ground and repeated. Each caster's stamp is kept until it moves, and
// only the tiles under a changed stamp are put together again, so a town that stands still costs nothing.
class ShadowMap {
public:
    static constexpr int Size = 2048;
    using TileWriter = std::function<void(const PixelRect& tile, std::span<const Pixel> texels)>;

    ShadowMap() { _stale.set(); }

    void Update(const View& view, std::span<const DrawItem> items, const TileWriter& write);

    // How far a shadow moves along the ground for each unit of height.
    Vec2 Slant() const { return _slant; }

private:
    static constexpr int TileSize = 32;
    static constexpr int Tiles = Size / TileSize;

    struct Caster {
        std::shared_ptr<const grellan::Mesh> Mesh;
        Mat4 Transform{1};
        ShadowStamp Stamp;
        bool InView = false;
    };

    void FollowSun(Vec3 direction);
    void Place(const DrawItem& item);
    void DropCastersOutOfView();
    void Invalidate(const PixelRect& area);
    void Compose(const PixelRect& tile, const TileWriter& write) const;

    std::unordered_map<const void*, Caster> _casters;
    std::bitset<Tiles * Tiles> _stale;
    Vec2 _slant{0};
};

} // namespace grellan
