#pragma once

#include "host/scene/Component.h"

namespace grellan {

// Passes what happens in the game on to the tutorial's hub.
class TutorialIntegration : public Component {
    CLASS(TutorialIntegration, Component);

    void OnCreated() override;
    void RelayWindows();
    void RelayBuildings();
    void RelayProgress();
};

} // namespace grellan
