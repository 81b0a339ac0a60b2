#pragma once

#include "host/scene/Component.h"

namespace grellan {

// One star of a building's level, lit or not.
class UIItemStar : public Component {
    CLASS(UIItemStar, Component);

public:
    Ref<SceneObject> Active;
    Ref<SceneObject> Inactive;
    FIELDS(Active, Inactive);

    bool IsActive() const { return Active->IsActiveSelf(); }
    void SetActive(bool state);
    // Lights it with a bump.
    void Activate();
};

} // namespace grellan
