#pragma once

#include "framework/scene/VostrelUIBehaviour.h"
#include "host/tween/Tween.h"

namespace grellan {

// What the ways of moving an element on and off the screen have in common.
class ElementAnimation : public VostrelUIBehaviour {
    CLASS(ElementAnimation, VostrelUIBehaviour);

public:
    grellan::Ease Ease = grellan::Ease::OutBack;
    float Duration = 0;
    float Delay = 0;
    FIELDS(Ease, Duration, Delay);

    Event<> EventStartedPlay;
    Event<> EventFinishedPlay;

    // Both report the end: one stops where it is, the other jumps there.
    void Kill();
    void Finish();

protected:
    // Not quite zero, so that the element's matrix keeps its inverse.
    static constexpr float Vanished = 0.001f;

    void OnDestroyed() override;
    void Start(const Tween& tween);

private:
    Tween _tween;
};

} // namespace grellan
