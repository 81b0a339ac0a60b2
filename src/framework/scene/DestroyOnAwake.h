#pragma once

#include "host/scene/Component.h"

namespace grellan {

// Marks an object that is only there for whoever edits the scene.
class DestroyOnAwake : public Component {
    CLASS(DestroyOnAwake, Component);

    void OnCreated() override { Object().Destroy(); }
};

} // namespace grellan
