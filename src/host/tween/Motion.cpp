/*
 * Maps a running clock to a lap and a progress within it, and hands the eased result to the
 * subclass through Show. Advance keeps the clock itself, while a sequence calls Seek with its own
 * time and reports completion separately. The start value is taken on the first Seek past the
 * delay, not on creation.
 */
#include "host/tween/Motion.h"

#include "host/scene/SceneObject.h"

namespace grellan {

namespace {
// Frame times do not add up exactly, and a motion should not take a frame more for that.
constexpr double TimeTolerance = 1e-5;
} // namespace

bool Motion::ChangesWhatIsShown() const
{
    return Changes() && (!_shownBy || _shownBy->IsActive());
}

void Motion::Advance(float seconds)
{
    _time += seconds;
    // The step callback may have ended the motion, and then no completion is reported.
    if (!Seek(_time) || IsOver())
        return;
    End();
    ReportCompletion();
}

void Motion::Complete()
{
    if (IsOver())
        return;
    if (settings.laps < 0)
        return Rewind();
    // The handle dies first, so that a callback that completes everything does not come back here.
    Expire();
    Advance(std::numeric_limits<float>::infinity());
}

void Motion::Rewind()
{
    ReturnToStart();
    End();
}

void Motion::Kill()
{
    if (_begun && !IsOver())
        OnKilled();
    End();
}

bool Motion::Seek(double time)
{
    time -= settings.delay;
    if (time < -TimeTolerance)
        return false;
    EnsureBegun();

    const bool endless = settings.laps < 0;
    const bool finished = !endless && time + TimeTolerance >= static_cast<double>(settings.seconds) * settings.laps;
    // With 2 seconds a lap, time 2.5 gives 1.25: lap 1 at progress 0.25, which a Yoyo running back
    // turns into 0.75 before easing. The cap keeps the cast to int in range.
    const double laps = finished || settings.seconds <= 0 ? 0 : std::min<double>(time / settings.seconds, 1 << 30);
    EnterLap(finished ? settings.laps - 1 : static_cast<int>(laps));

    const float progress = finished ? 1 : static_cast<float>(laps - _lap);
    Show(Eased(settings.ease, RunsBackwards() ? 1 - progress : progress));
    if (_listeners && _listeners->step && !IsOver())
        (*_listeners->step)();
    return finished;
}

void Motion::ReturnToStart()
{
    _lap = 0;
    if (_begun && !IsOver())
        Reset();
}

void Motion::ReportCompletion()
{
    if (_listeners && _listeners->complete)
        (*_listeners->complete)();
}

Motion::Listeners& Motion::Listen()
{
    if (!_listeners)
        _listeners = std::make_unique<Listeners>();
    return *_listeners;
}

void Motion::EnsureBegun()
{
    if (std::exchange(_begun, true))
        return;
    const float distance = Begin();
    // Until now seconds held a speed: a distance of 10 at speed 5 becomes 2 seconds.
    if (settings.speedBased)
        settings.seconds = settings.seconds > 0 ? distance / settings.seconds : 0;
}

void Motion::EnterLap(int lap)
{
    if (lap > _lap) {
        // Needs the direction of the lap being left, so it must come before _lap changes.
        FinishLap(RunsBackwards() ? 0 : 1);
        if (settings.loop == Loop::Restart && !IsOver())
            Reset();
    }
    _lap = lap;
}

void Motion::End()
{
    _over = true;
    Expire();
}

} // namespace grellan
