#pragma once

#include "host/physics/ColliderShape.h"
#include "host/scene/Component.h"

namespace grellan {

// Something that rays hit while it is live. Nothing collides with it; as a trigger it is a volume that bodies notice.
class Collider : public Component {
    CLASS(Collider, Component);

public:
    Vec3 Center{};
    bool IsTrigger = false;
    FIELDS(Center, IsTrigger);

    virtual ColliderShape WorldShape() const = 0;
    Bounds WorldBounds() const;

private:
    void OnActivated() override;
    void OnDeactivated() override;
};

class BoxCollider final : public Collider {
    CLASS(BoxCollider, Collider);

public:
    Vec3 Size{1};
    FIELDS(Size);

    ColliderShape WorldShape() const override;
};

class SphereCollider final : public Collider {
    CLASS(SphereCollider, Collider);

public:
    float Radius = 0.5f;
    FIELDS(Radius);

    ColliderShape WorldShape() const override;
};

} // namespace grellan
