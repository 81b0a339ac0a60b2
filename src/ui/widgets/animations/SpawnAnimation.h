#pragma once

#include "ui/widgets/animations/ArrivalAnimation.h"

namespace grellan {

// The entrance of an element that is on the screen when loading completes.
class SpawnAnimation : public ArrivalAnimation {
    CLASS(SpawnAnimation, ArrivalAnimation);

public:
    float MoveOffset = 0;
    Vec3 ZeroScale{Vanished};
    FIELDS(MoveOffset, ZeroScale);

    void Play();

private:
    void OnLoadingCompleted() override { Play(); }
    Vec2 Displacement() const;
};

} // namespace grellan
