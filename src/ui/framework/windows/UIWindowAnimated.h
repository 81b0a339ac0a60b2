#pragma once

#include "host/tween/Tween.h"
#include "ui/framework/UIDirection.h"
#include "ui/framework/windows/UIWindow.h"

namespace grellan {

// A window that slides in from an edge of the screen and out again. Content that has a CanvasGroup ignores the pointer
// on its way out, so that a hasty second tap cannot do anything twice.
class UIWindowAnimated : public UIWindow {
    CLASS(UIWindowAnimated, UIWindow);

public:
    float AnimationOffset = 0;
    UIDirection AnimationDirection = UIDirection::LEFT;
    bool HideInverseDirection = false;
    bool UseDefaultSpeed = true;
    float AnimationDuration = 0.4f;
    bool UseDefaultAnimationOut = true;
    Ease AnimationEasingOut = Ease::OutExpo;
    bool UseDefaultAnimationIn = true;
    Ease AnimationEasingIn = Ease::OutExpo;
    FIELDS(AnimationOffset, AnimationDirection, HideInverseDirection, UseDefaultSpeed, AnimationDuration,
           UseDefaultAnimationOut, AnimationEasingOut, UseDefaultAnimationIn, AnimationEasingIn);

    Event<> OnShowStart;
    Event<> OnShowAnimationFinish;
    Event<> OnHideStart;
    Event<> OnHideAnimationFinish;

    // The callback runs when the slide completes: never, if there was nothing to do or the slide is interrupted.
    void Open() override { Open(nullptr); }
    void Open(const Callback<>& callback);
    void Close() override { Close(nullptr); }
    void Close(const Callback<>& callback);

    bool Animating() const { return _animationState != AnimationState::NONE; }
    bool IsHiding() const { return _animationState == AnimationState::HIDING; }

protected:
    void OnDestroyed() override { _animationTween.Kill(); }

private:
    enum class AnimationState { HIDING, SHOWING, NONE };

    void Initialize();
    void BeginSlide(AnimationState state);
    void SlideTo(Vec3 position, Ease ease, const Callback<>& callback);
    void FinishSlide(const Callback<>& callback);
    Vec3 OriginPosition() const;
    Vec3 GetAnimationOffsetPosition(bool inverse) const;

    // Relative to the content's anchors, so that it holds when the screen is resized.
    std::optional<Vec2> _originPosition;
    Tween _animationTween;
    AnimationState _animationState = AnimationState::NONE;
};

} // namespace grellan
