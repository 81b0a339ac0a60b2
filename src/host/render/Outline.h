#pragma once

#include "host/render/Drawable.h"

namespace grellan {

// Asks for an outline around some renderers, in the pictures of cameras that have an OutlineRenderer.
class OutlineTarget : public Component {
    CLASS(OutlineTarget, Component);

public:
    std::vector<Ref<Drawable>> Renderers;
    Color OutlineColor;
    FIELDS(Renderers, OutlineColor);

    static std::optional<Color> ColorAround(const Drawable& drawable);

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

// While it is enabled, the camera on its object draws outlines.
class OutlineRenderer : public Component {
    CLASS(OutlineRenderer, Component);

public:
    int DilationSteps = 3; // a pixel each
    FIELDS(DilationSteps);
};

} // namespace grellan
