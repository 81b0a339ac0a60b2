/*
 * Plays a countdown on a panel as one coroutine that advances a step each frame and grants the
 * reward only at its end.
 */
#include "app/standins/StandInAdvertising.h"

#include "host/core/Clock.h"

namespace grellan {

void StandInAdvertising::ShowRewardedVideo(const std::string&)
{
    // An earlier countdown must end first, or two would drive one panel and reward twice.
    _playing.Stop();
    _playing = StartRoutine(this, Play());
}

void StandInAdvertising::Skip()
{
    _playing.Stop();
    Panel->SetActive(false);
}

Routine StandInAdvertising::Play()
{
    Panel->SetActive(true);
    for (float watched = 0; watched < Seconds; watched += Clock::DeltaTime()) {
        Progress->SetValue(watched / Seconds);
        // Rounded up: after 1.2 of 5 seconds it reads 4.
        Countdown->SetText("Reward in {}", std::ceil(Seconds - watched));
        Rays->SetLocalRotation(FromEuler({0, 0, watched * RayDegreesPerSecond}));
        co_await NextFrame();
    }
    Panel->SetActive(false);
    Rewarded();
}

} // namespace grellan
