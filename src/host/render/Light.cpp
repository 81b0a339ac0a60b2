/*
 * Keeps a run's live lights in order of activation and takes the lighting from the last, so
 * deactivating that one brings back the one before it.
 */
#include "host/render/Light.h"

namespace grellan {
namespace {

struct LiveLights : std::vector<Light*> {};

} // namespace

Lighting Light::Current()
{
    const auto& lights = PerRun<LiveLights>();
    if (lights.empty())
        return Daylight;
    const Light& sun = *lights.back();
    return {sun.Ambient, sun.Color, sun.Intensity, sun.Object().Forward(), sun.ShadowStrength};
}

void Light::OnActivated()
{
    PerRun<LiveLights>().push_back(this);
}

void Light::OnDeactivated()
{
    std::erase(PerRun<LiveLights>(), this);
}

} // namespace grellan
