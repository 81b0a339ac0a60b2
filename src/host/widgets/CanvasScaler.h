#pragma once

#include "host/scene/Component.h"

namespace grellan {

// Scales the canvas beside it from the resolution it was designed at to the screen's.
class CanvasScaler : public Component {
    CLASS(CanvasScaler, Component);

public:
    Vec2 ReferenceResolution{1080, 1920};
    // 0 matches the width and 1 the height. Without it, the whole design always fits on the screen.
    std::optional<float> MatchWidthOrHeight;
    FIELDS(ReferenceResolution, MatchWidthOrHeight);

    float ScaleFactor() const;
};

} // namespace grellan
