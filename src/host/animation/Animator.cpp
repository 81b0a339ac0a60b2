/*
 * Runs a state machine over the clips of a set and blends the pose from one state to the next. The
 * setters only note triggers and bools; the next turn follows them, moves the time on, samples the
 * state and shows the result. Play is the exception and enters its state at once. A state that is
 * over and fully blended in settles, and turns then cost nothing but the check for transitions.
 */
#include "host/animation/Animator.h"

#include "host/core/Lists.h"
#include "host/core/Logger.h"

namespace grellan {

namespace {

// Golden-ratio steps spread well, and leave the game's random numbers alone.
struct Phases {
    float last = 0;

    // The first phases are about 0.618, 0.236 and 0.854.
    float Next() { return last = glm::fract(last + 0.618034f); }
};

} // namespace

void Animator::Play(const std::string& state)
{
    if (const Clip* clip = Clips ? Clips->Find(state) : nullptr)
        Enter(*clip);
    else
        Logger::Warning(fmt::format("The animator of {} has no state \"{}\"", Object().Path(), state));
}

const std::string& Animator::CurrentState() const
{
    static const std::string none;
    if (_state)
        return _state->name;
    // Before the first turn no state is entered yet, so this names the one that Advance will
    // enter.
    return Clips ? Clips->Clips().front().name : none;
}

void Animator::SetTrigger(const std::string& trigger)
{
    // A trigger waits at most once; setting it again moves it to the end of the queue.
    ResetTrigger(trigger);
    _triggers.push_back(trigger);
}

void Animator::SetBool(const std::string& name, bool value)
{
    std::erase(_trueBools, name);
    if (value)
        _trueBools.push_back(name);
}

bool Animator::GetBool(const std::string& name) const
{
    return Contains(_trueBools, name);
}

void Animator::OnDeactivated()
{
    Base::OnDeactivated();
    if (Object().IsActive())
        return;
    _state = nullptr;
    _triggers.clear();
}

void Animator::Advance(float seconds)
{
    if (!_state)
        Enter(Clips->Clips().front());
    FollowTransitions();
    if (_settled)
        return;

    _time = _state->Wrapped(_time + seconds);
    _blendLeft = std::max(_blendLeft - seconds, 0.0f);
    // Set before the pose is shown, so the final pose still goes out in this turn and the early
    // return applies from the next one on. A looping state never settles.
    _settled = _state->IsOver(_time) && _blendLeft == 0;
    _shown = true;
    ShowState();
}

void Animator::FollowTransitions()
{
    // Each step looks from the state that the one before it left behind, so one turn can go
    // through several states: the follower, then one bool transition, then the triggers in the
    // order they were set.
    if (_settled && _state->next)
        BlendInto(*_state->next);
    if (const Clip* target = TargetOfBools())
        BlendInto(*target);
    for (const std::string& trigger : _triggers) {
        if (const Clip* target = TargetOfTrigger(trigger))
            BlendInto(*target);
    }
    _triggers.clear();
}

const Clip* Animator::TargetOfTrigger(const std::string& trigger) const
{
    for (const Clip::Transition& transition : _state->transitions) {
        // The state's own transitions outrank the triggers of the clips. One that leads back to
        // the current state uses the trigger up without effect.
        if (transition.value && transition.parameter == trigger)
            return transition.to == _state ? nullptr : transition.to;
    }
    for (const Clip& clip : Clips->Clips()) {
        // A one-shot clip may restart itself by its trigger, but a loop that is already running
        // carries on.
        if (Contains(clip.triggers, trigger))
            return &clip == _state && clip.loops ? nullptr : &clip;
    }
    return nullptr;
}

const Clip* Animator::TargetOfBools() const
{
    for (const Clip::Transition& transition : _state->transitions) {
        // A bool that was never set counts as false, so a negated condition holds from the start.
        if (transition.to != _state && GetBool(transition.parameter) == transition.value)
            return transition.to;
    }
    return nullptr;
}

void Animator::BlendInto(const Clip& state)
{
    // Must be read before Enter, which resets both. With two changes in one turn the second state
    // has not been shown, but the blend still pending from the first keeps the old pose as the
    // start.
    const bool hasPoseToLeave = _shown || _blendLeft > 0;
    Enter(state);
    if (!hasPoseToLeave)
        return;
    _blendFrom = _pose;
    _blendLeft = state.blend;
}

void Animator::Enter(const Clip& state)
{
    _state = &state;
    _time = RandomPhase && state.loops ? state.length * PerRun<Phases>().Next() : 0;
    _blendLeft = 0;
    _shown = _settled = false;
}

void Animator::ShowState()
{
    const Clip& state = *_state;
    _previousPose = _pose;
    ReturnToNeutral();
    state.Sample(_time, _pose);
    if (_blendLeft > 0)
        BlendPose();

    // What the state does not animate is left to the game, once it is back at rest.
    for (int channel = 0; channel < Count(_pose); ++channel) {
        if (_pose[channel] != _previousPose[channel] || FindBy(state.tracks, &Track::channel, channel))
            Show(channel);
    }
}

void Animator::BlendPose()
{
    // The old pose's share falls from 1 to 0: with a blend of 0.12 and 0.06 left it is one half.
    // The blend cannot be zero here, because _blendLeft was taken from it and is above zero.
    const float share = Eased(Ease::InOutSine, _blendLeft / _state->blend);
    for (int i = 0; i < Count(_pose); ++i) {
        const Channel& channel = Clips->Channels()[i];
        Vec4 difference = _blendFrom[i] - _pose[i];
        // Turns the short way round: from 350 to 10 degrees the difference of 340 becomes -20.
        if (channel.property == Channel::Property::Rotation)
            difference -= glm::round(difference / 360.0f) * 360.0f;
        if (!channel.IsStepped())
            _pose[i] += difference * share;
    }
}

} // namespace grellan
