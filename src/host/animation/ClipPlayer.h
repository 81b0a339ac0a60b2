#pragma once

#include "host/animation/Binding.h"
#include "host/animation/ClipSet.h"
#include "host/scene/Component.h"

namespace grellan {

// What animators and graphs share: clips, bound to the objects below them, and a turn in every frame while live.
class ClipPlayer : public Component {
    CLASS(ClipPlayer, Component);

public:
    std::shared_ptr<ClipSet> Clips;
    float Speed = 1;
    FIELDS(Clips, Speed);

    // For the host
    static void AdvanceAll(float seconds);

protected:
    virtual void Advance(float seconds) = 0;
    void OnActivated() override;
    void OnDeactivated() override;

    void ReturnToNeutral();
    void Show(int channel) const { _bindings[channel]->Show(_pose[channel]); }
    void ShowTracksOf(const Clip& clip) const;

    // A value for each channel.
    std::vector<Vec4> _pose;

private:
    void TakeTurn(float seconds);

    std::vector<std::unique_ptr<Binding>> _bindings;
    bool _bound = false;
};

} // namespace grellan
