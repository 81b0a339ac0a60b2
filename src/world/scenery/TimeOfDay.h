#pragma once

#include "host/animation/Curve.h"
#include "host/scene/Component.h"

namespace grellan {

class Light;

// A short cycle of day and dusk. It is only a look: it follows frame time and is not saved.
class TimeOfDay : public Component {
    CLASS(TimeOfDay, Component);

public:
    float OneHourDurationSeconds = 6;
    float RelativeStart = 0.4f;
    // The curves run over the day, from 0 to 1. The gradient is the ambient light.
    Curve<Color> Gradient;
    Ref<Light> MainLight;
    Curve<float> MainLightIntensity;
    Curve<float> MainLightShadowIntensity;
    FIELDS(OneHourDurationSeconds, RelativeStart, Gradient, MainLight, MainLightIntensity, MainLightShadowIntensity);

private:
    void Tick() override;
};

} // namespace grellan
