#pragma once

#include "host/scene/Component.h"
#include "host/tween/Tween.h"

namespace grellan {

// Stops its object's tweens where they are when it is destroyed.
class KillTweensOnDestroy : public Component {
    CLASS(KillTweensOnDestroy, Component);

    void OnDestroyed() override { Tween::KillAll(Object()); }
};

} // namespace grellan
