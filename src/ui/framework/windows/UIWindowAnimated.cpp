/*
 * Slides the content between its resting place and a place off to one side. Open and Close measure
 * the resting place once, set the state through BeginSlide, start a tween with SlideTo, and leave
 * the end to FinishSlide. The state is set before listeners run, because they may open or close
 * the window from inside these calls. The content stays active until a hiding slide has finished.
 */
#include "ui/framework/windows/UIWindowAnimated.h"

#include "host/widgets/CanvasGroup.h"
#include "host/widgets/RectTransform.h"
#include "ui/framework/UIConfiguration.h"

namespace grellan {

void UIWindowAnimated::Open(const Callback<>& callback)
{
    Initialize();
    // An open window may open again while it is hiding. A closed one that is already SHOWING is
    // still inside BeforeOpen, and a nested call must not start it twice.
    if (IsOpen() ? !IsHiding() : _animationState == AnimationState::SHOWING)
        return;
    BeginSlide(AnimationState::SHOWING);
    // Moved aside before OpenInstant switches the content on, so that it does not show at its
    // resting place first.
    uiObject->SetLocalPosition(GetAnimationOffsetPosition(false));
    try {
        OpenInstant();
    } catch (...) {
        // A window that failed to fill itself must be able to try again.
        _animationState = AnimationState::NONE;
        throw;
    }
    // One of its listeners may have closed it again.
    if (IsHiding())
        return;
    SlideTo(OriginPosition(), AnimationEasingIn, callback);
    OnShowStart();
}

void UIWindowAnimated::Close(const Callback<>& callback)
{
    Initialize();
    if (IsClosed() || IsHiding())
        return;
    // Hiding from here on, so that a listener who closes it too does not start over.
    BeginSlide(AnimationState::HIDING);
    SlideTo(GetAnimationOffsetPosition(HideInverseDirection), AnimationEasingOut, callback);
    // BeforeClose and OnClose run as the slide starts, not when the content is switched off.
    BeginClose();
    OnClose();
    // A listener of OnClose may have opened the window again.
    if (IsHiding())
        OnHideStart();
}

void UIWindowAnimated::Initialize()
{
    if (_originPosition)
        return;
    if (!Object().IsActiveSelf()) {
        Object().SetActive(true);
        Object().SetActive(DefaultState);
    }
    if (!uiObject)
        throw Error("[UIBaseAnimated] UI Object for {} is missing", Object().Name());
    // Doubles as the mark that this method is done, and is measured before a slide first moves the
    // content.
    _originPosition = grellan::RectTransform::Of(*uiObject).AnchoredPosition();

    if (UseDefaultSpeed)
        AnimationDuration = UIConfiguration::DefaultSpeed;
    if (UseDefaultAnimationIn)
        AnimationEasingIn = UIConfiguration::DefaultIn;
    if (UseDefaultAnimationOut)
        AnimationEasingOut = UIConfiguration::DefaultOut;
}

void UIWindowAnimated::BeginSlide(AnimationState state)
{
    // Killed first, so that the old slide cannot finish under the new state.
    _animationTween.Kill();
    _animationState = state;
    if (const auto group = uiObject->GetComponent<CanvasGroup>())
        group->SetBlocksRaycasts(!IsHiding());
}

void UIWindowAnimated::SlideTo(Vec3 position, Ease ease, const Callback<>& callback)
{
    // The callback is captured as a copy, because the caller's own may be gone when the slide
    // ends.
    _animationTween =
        Tween::LocalMove(uiObject, position, AnimationDuration).WithEase(ease).OnComplete({this, [this, callback] {
                                                                                               FinishSlide(callback);
                                                                                           }});
}

void UIWindowAnimated::FinishSlide(const Callback<>& callback)
{
    // The state is NONE before the callback runs, so the callback may start a new slide; the local
    // flag still picks the right event.
    const bool hidden = std::exchange(_animationState, AnimationState::NONE) == AnimationState::HIDING;
    if (hidden)
        uiObject->SetActive(false);
    callback();
    (hidden ? OnHideAnimationFinish : OnShowAnimationFinish)();
}

Vec3 UIWindowAnimated::OriginPosition() const
{
    // With a stored origin of (0, 0), an anchored position of (-450, 0) and a local position of
    // (-430, 0), the resting place is (20, 0) in local terms.
    const Vec2 displacement = grellan::RectTransform::Of(*uiObject).AnchoredPosition() - *_originPosition;
    return uiObject->LocalPosition() - Vec3(displacement, 0);
}

Vec3 UIWindowAnimated::GetAnimationOffsetPosition(bool inverse) const
{
    // For LEFT, an offset of 50 and a width of 400 give 450, so the place is 450 to the left.
    // Inverse gives 50 - 400 = -350, which is 350 to the right: the size changes sign, the offset
    // does not.
    const Vec2 distance = AnimationOffset + grellan::RectTransform::Of(*uiObject).Size() * (inverse ? -1.0f : 1.0f);
    switch (AnimationDirection) {
    case UIDirection::LEFT: return OriginPosition() - Axis::Right * distance.x;
    case UIDirection::RIGHT: return OriginPosition() + Axis::Right * distance.x;
    case UIDirection::TOP: return OriginPosition() + Axis::Up * distance.y;
    case UIDirection::BOTTOM: return OriginPosition() - Axis::Up * distance.y;
    }
    return OriginPosition();
}

} // namespace grellan
