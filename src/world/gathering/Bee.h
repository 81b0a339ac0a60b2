#pragma once

#include "framework/scene/ISelectable.h"
#include "framework/scene/VostrelBehaviour.h"

namespace grellan {

// Wanders about inside a box until the player taps it.
class Bee : public VostrelBehaviour, public ISelectable {
    CLASS(Bee, VostrelBehaviour);

public:
    float Speed = 1;
    // Ranges to draw from: degrees a second, and seconds until the next change of mind.
    Vec2 TurnSpeed{0};
    Vec2 ChangeDirDelay{1};
    FIELDS(Speed, TurnSpeed, ChangeDirDelay);

    // A new one grows to its size.
    void Init(bool isNew, const Bounds& bounds);

    bool IsClaimed() const { return _isClaimed; }
    void Claim();

    void Select() override;
    bool SelectStartDrag() override { return false; }

private:
    void OnCreated() override;
    void Tick() override;
    void ChangeDirection();

    bool _isClaimed = false;
    float _changeDirDelayLeft = 0;
    // -1 for left, 0 for straight on, 1 for right
    int _dir = 0;
    float _turnSpeed = 0;
    Bounds _bounds;
    Vec3 _origScale{1};
};

} // namespace grellan
