#pragma once

#include "host/core/Math.h"
#include "host/data/Fields.h"

namespace grellan {

struct WidgetMesh;

// A soft shadow made of faint copies of a graphic. As an asset it is shared by all who name its file.
class DCustomUIShadow {
public:
    DCustomUIShadow() = default;
    DCustomUIShadow(Color color, Vec2 distance, int iterations, Vec2 spread)
        : _shadowColor(color), _shadowDistance(distance), _iterations(iterations), _shadowSpread(spread)
    {}

    static std::shared_ptr<DCustomUIShadow> Load(const std::string& path);

    Color ShadowColor() const { return _shadowColor; }
    Vec2 ShadowDistance() const { return _shadowDistance; }
    void SetShadowDistance(Vec2 distance) { _shadowDistance = distance; }
    int Iterations() const { return _iterations; }
    // How much larger than the graphic the shadow grows, in percent.
    Vec2 ShadowSpread() const { return _shadowSpread; }

    // Puts the copies under the mesh.
    void DropShadowEffect(WidgetMesh& mesh) const;

private:
    friend struct Reflect;

    Color _shadowColor{0, 0, 0, 1};
    Vec2 _shadowDistance{6, 6};
    int _iterations = 5;
    Vec2 _shadowSpread{0, 0};
    FIELDS(_shadowColor, _shadowDistance, _iterations, _shadowSpread);
};

} // namespace grellan
