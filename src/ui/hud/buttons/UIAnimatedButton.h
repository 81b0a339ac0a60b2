#pragma once

#include "framework/scene/VostrelUIBehaviour.h"

namespace grellan {

// A button of the heads-up display: it steps aside for full-screen popups, and bumps something when it is tapped.
class UIAnimatedButton : public VostrelUIBehaviour {
    CLASS(UIAnimatedButton, VostrelUIBehaviour);

public:
    Ref<SceneObject> ScaleContentOnClick;
    FIELDS(ScaleContentOnClick);

private:
    void RegisterEvents() override;
};

// The button on the player's level, which steps aside likewise.
class UIPlayerLevelButton : public VostrelUIBehaviour {
    CLASS(UIPlayerLevelButton, VostrelUIBehaviour);

private:
    void RegisterEvents() override;
};

} // namespace grellan
