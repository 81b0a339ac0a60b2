/*
 * Adds each rate that is not zero, times the frame time, to the Euler angles: at 90, a frame of
 * 0.1 seconds turns 9 degrees.
 */
#include "world/scenery/AutoRotate.h"

#include "host/core/Clock.h"

namespace grellan {

void AutoRotate::Tick()
{
    if (WorldRotation != Vec3(0))
        Object().SetEulerAngles(Object().EulerAngles() + WorldRotation * Clock::DeltaTime());
    if (LocalRotation != Vec3(0))
        Object().SetLocalEulerAngles(Object().LocalEulerAngles() + LocalRotation * Clock::DeltaTime());
}

} // namespace grellan
