#pragma once

#include "host/animation/ClipPlayer.h"

namespace grellan {

// Plays one clip at a time, its state, and changes state on triggers and bools. See docs/animation.md.
// Disabled, it holds still; when its object is switched off, it goes back to its first state.
class Animator final : public ClipPlayer {
    CLASS(Animator, ClipPlayer);

public:
    // Its loops start anywhere, so that a crowd does not move in step.
    bool RandomPhase = false;
    FIELDS(RandomPhase);

    // From its start and without a blend.
    void Play(const std::string& state);
    const std::string& CurrentState() const;

    // A trigger is used, or dropped when no state wants it, in the animator's next turn.
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger) { std::erase(_triggers, trigger); }
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    ACTIONS(Play, SetTrigger);

private:
    void OnDeactivated() override;
    void Advance(float seconds) override;

    void FollowTransitions();
    const Clip* TargetOfTrigger(const std::string& trigger) const;
    const Clip* TargetOfBools() const;
    void BlendInto(const Clip& state);
    void Enter(const Clip& state);
    void ShowState();
    void BlendPose();

    const Clip* _state = nullptr;
    float _time = 0;
    float _blendLeft = 0;
    // Whether the state has been shown at all, and whether it has nothing more to show.
    bool _shown = false;
    bool _settled = false;
    std::vector<Vec4> _blendFrom, _previousPose;
    std::vector<std::string> _triggers, _trueBools;
};

} // namespace grellan
