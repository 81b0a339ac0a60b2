#pragma once

#include "host/scene/Component.h"

namespace grellan {

// Makes the canvas scaler beside it match whichever side of the screen is the tighter, so the whole design shows.
class CanvasAspectMatcher : public Component {
    CLASS(CanvasAspectMatcher, Component);

private:
    void OnCreated() override { Match(); }
    // Unlike a phone's screen, a window can change its shape.
    void Tick() override { Match(); }

    void Match();

    Int2 _matchedSize{0};
};

} // namespace grellan
