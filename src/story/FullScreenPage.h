#pragma once

#include "host/render/Camera.h"

namespace grellan {

// For a canvas that hides the whole town: gives it a design for either way of holding the screen, and spares the
// camera from drawing what nobody can see.
class FullScreenPage : public Component {
    CLASS(FullScreenPage, Component);

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void Tick() override { FitScreen(); }
    void FitScreen();

    Vec2 _portrait{0};
    Vec2 _landscape{0};
    FIELDS(_portrait, _landscape);

    Ref<Camera> _camera;
    LayerMask _hiddenLayers;
};

} // namespace grellan
