#pragma once

#include "host/render/View.h"
#include "host/scene/Component.h"

namespace grellan {

// The sun, shining along its object's forward axis, and the ambient light that goes with it.
class Light : public Component {
    CLASS(Light, Component);

public:
    grellan::Color Color = Daylight.Sun;
    float Intensity = 1;
    float ShadowStrength = 1;
    grellan::Color Ambient = Daylight.Ambient;
    FIELDS(Color, Intensity, ShadowStrength, Ambient);

    // That of the light that became live last, or plain daylight without one.
    static Lighting Current();

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

} // namespace grellan
