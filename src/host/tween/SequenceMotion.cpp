/*
 * Plays the motions it owns along one time line. Insert keeps them ordered by start, and Show
 * turns progress into a position in seconds and plays towards it from the last one. Going back,
 * and in Reset, later steps come first, so where two steps change the same value, the earlier
 * one's start value stands.
 */
#include "host/tween/SequenceMotion.h"

namespace grellan {

void SequenceMotion::Insert(float start, std::unique_ptr<Motion> motion)
{
    // An endless step, with -1 laps, would have no end on the time line, so it plays once.
    motion->settings.laps = std::max(motion->settings.laps, 1);
    const float end = start + motion->Length();
    // Steps with equal starts keep the order in which they were added.
    const auto later = std::find_if(_steps.begin(), _steps.end(), [&](const Step& step) { return step.start > start; });
    _steps.insert(later, {start, end, std::move(motion)});
    _latestStart = start;
    settings.seconds = std::max(settings.seconds, end);
}

void SequenceMotion::Show(float progress)
{
    const float before = std::exchange(_position, progress * settings.seconds);
    _position < before ? PlayBackwards() : PlayForwards();
}

void SequenceMotion::Reset()
{
    _position = 0;
    for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) {
        step->finished = false;
        step->motion->ReturnToStart();
    }
}

void SequenceMotion::OnKilled()
{
    for (const Step& step : _steps)
        step.motion->Kill();
}

// By index, and asking each time whether it is over: a callback may add steps or kill the sequence.
void SequenceMotion::PlayForwards()
{
    for (std::size_t i = 0; i < _steps.size() && _steps[i].start <= _position && !IsOver(); ++i) {
        Step& step = _steps[i];
        Motion& motion = *step.motion;
        if (step.finished || motion.IsOver())
            continue;
        // Marked before Seek, since a callback that adds steps may move the vector's elements.
        // After it only the motion is used, which stays where it is.
        const bool finishes = step.finished = _position >= step.end;
        motion.Seek(finishes ? std::numeric_limits<double>::infinity() : _position - step.start);
        if (finishes && !motion.IsOver())
            motion.ReportCompletion();
    }
}

void SequenceMotion::PlayBackwards()
{
    for (auto step = _steps.rbegin(); step != _steps.rend() && !IsOver(); ++step) {
        // The position has not come back into this step yet, so it stays at its end.
        if (step->end <= _position || step->motion->IsOver())
            continue;
        step->finished = false;
        if (_position > step->start + step->motion->settings.delay)
            step->motion->Seek(_position - step->start);
        else
            step->motion->ReturnToStart();
    }
}

} // namespace grellan
