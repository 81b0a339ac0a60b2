/*
 * Pulls the weight after its object with a damped, horizontal spring, then tilts the object by how
 * far the weight lags.
 */
#include "world/gathering/Pendulum.h"

#include "host/core/Clock.h"

namespace grellan {

namespace {

// The spring would fly apart in a longer step.
constexpr float LongestStep = 1.0f / 20;

} // namespace

void Pendulum::LateTick()
{
    const float seconds = std::min(Clock::DeltaTime(), LongestStep);
    const Vec3 lag = (Weight->Position() - Object().Position()) * Vec3(1, 0, 1);
    _velocity -= (lag * Stiffness + _velocity * Damping) * seconds;
    Weight->SetPosition(Object().Position() + lag + _velocity * seconds);

    // With the defaults, a lag of 0.5 tilts it 15 degrees, and 2 stops at 35.
    const float tilt = std::min(glm::length(lag) * Tilt, MaxTilt);
    Object().SetRotation(glm::angleAxis(glm::radians(tilt), Normalized(glm::cross(lag, Axis::Up))));
}

} // namespace grellan
