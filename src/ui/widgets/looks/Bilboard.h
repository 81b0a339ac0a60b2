#pragma once

#include "host/render/Camera.h"

namespace grellan {

// Keeps its object turned towards a camera.
class Bilboard : public Component {
    CLASS(Bilboard, Component);

public:
    Ref<grellan::Camera> Camera;
    FIELDS(Camera);

private:
    void Tick() override { Object().LookAt(Camera->Object().Position()); }
};

} // namespace grellan
