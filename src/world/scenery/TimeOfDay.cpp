/*
 * Maps the running time to a fraction of a day and reads the light's settings from the curves
 * there.
 */
#include "world/scenery/TimeOfDay.h"

#include "host/core/Clock.h"
#include "host/render/Light.h"

namespace grellan {

namespace {

constexpr double HoursPerDay = 24;

} // namespace

void TimeOfDay::Tick()
{
    // By default a day lasts 6 * 24 = 144 seconds and starts at 0.4, so it first wraps to 0 after
    // 86.4 seconds.
    const double days = Clock::Time() / (OneHourDurationSeconds * HoursPerDay) + RelativeStart;
    const auto time = static_cast<float>(std::fmod(days, 1));
    MainLight->Ambient = Gradient.Evaluate(time);
    MainLight->Intensity = MainLightIntensity.Evaluate(time);
    MainLight->ShadowStrength = MainLightShadowIntensity.Evaluate(time);
}

} // namespace grellan
