#pragma once

#include "host/scene/Component.h"

namespace grellan {

// Cuts a rectangle out of the walkable surface while it is live. It turns with its object, but ignores its scale.
class NavObstacle final : public Component {
    CLASS(NavObstacle, Component);

public:
    // Along x and z.
    Vec2 Size{1};
    Vec2 Center{0};
    FIELDS(Size, Center);

    // What it covers of the world, as (x, z).
    Rect WorldRect() const;

private:
    void OnActivated() override;
    void OnDeactivated() override;
};

} // namespace grellan
