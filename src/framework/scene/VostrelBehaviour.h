#pragma once

#include "host/scene/Component.h"

namespace grellan {

// The base of the game's components: it subscribes when it is created and begins its work once the game has loaded.
class VostrelBehaviour : public Component {
    CLASS(VostrelBehaviour, Component);

protected:
    void OnCreated() override;
    void OnDestroyed() override { UnRegisterEvents(); }

    virtual void RegisterEvents() {}
    // Handlers die with their owner, so most components have nothing to do here.
    virtual void UnRegisterEvents() {}
    // Exactly once: when start-up finishes, or inside OnCreated if it has already.
    virtual void OnLoadingCompleted() {}

    void CheckLoadingCompletedOnCreate();

private:
    void LoadingCompleted();
};

} // namespace grellan
