/*
 * Moves the content by an offset counted from its top or left, driven by drags, the wheel, calls
 * and its own momentum. A drag takes a grip, sets the offset and measures the velocity; once the
 * grip is gone, Tick glides on until the content rests. Each change of the offset goes through
 * SetOffset, which turns it into an anchored position.
 */
#include "host/widgets/ScrollRect.h"

#include "host/core/Clock.h"
#include "host/input/Input.h"

namespace grellan {
namespace {

constexpr float Friction = 3;      // per second
constexpr float Stiffness = 14;    // per second
constexpr float Smoothing = 25;    // per second
constexpr float RestingSpeed = 15; // units per second
constexpr float LongestOvershoot = 160;
constexpr float UnitsPerNotch = 140;

} // namespace

RectTransform& ScrollRect::Content() const
{
    return RectTransform::Of(_content ? *_content : Object().Child(0));
}

float ScrollRect::Range() const
{
    return Object().ChildCount() ? std::max(Content().Size()[Axis()] - Frame().Size()[Axis()], 0.0f) : 0;
}

void ScrollRect::ScrollTo(float offset)
{
    // Settled first, so that the limit is taken from the content's current size.
    RectTransform::SettleLayouts();
    StopMovement();
    SetOffset(Limited(offset));
}

void ScrollRect::Reveal(const RectTransform& item)
{
    RectTransform::SettleLayouts();
    const Rect view = Frame().GetRect(), shown = item.ScreenRect();
    const float before = std::max(view.min[Axis()] - Frame().ScreenToLocal(shown.min)[Axis()], 0.0f);
    const float beyond = std::max(Frame().ScreenToLocal(shown.max)[Axis()] - view.max[Axis()], 0.0f);
    // An item that reaches 30 units below a vertical view has a before of 30 and raises the offset
    // by 30. Sideways, Forwards is -1, so there it is beyond that raises it.
    ScrollTo(_offset + Forwards() * (before - beyond));
}

void ScrollRect::CancelDrag()
{
    _grip.reset();
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEvent& event)
{
    if (!IsInteractable())
        return;
    _grip = _offset - Along(event.Position);
    // Also tells Arrange to leave an overshoot alone instead of snapping it back in the middle of
    // a drag.
    _gliding = true;
}

void ScrollRect::OnDrag(const PointerEvent& event)
{
    if (!_grip)
        return;
    const float wanted = *_grip + Along(event.Position), inside = Limited(wanted);
    // Past an end the content follows at half the finger's pace at first and less and less after
    // that: 100 units beyond give 160 * tanh(100 / 320), about 48.
    const float offset = inside + LongestOvershoot * std::tanh((wanted - inside) / (2 * LongestOvershoot));
    if (const float seconds = Clock::DeltaTime(); seconds > 0)
        _velocity = Lerp(_velocity, (offset - _offset) / seconds, Smoothing * seconds);
    SetOffset(offset);
}

void ScrollRect::OnWheel(float notches)
{
    if (IsInteractable() && !_grip)
        ScrollTo(_offset - notches * UnitsPerNotch);
}

void ScrollRect::Tick()
{
    if (!_gliding || _grip)
        return;
    if (Input::PointerPressed())
        StopMovement();
    const float seconds = Clock::DeltaTime();
    const float moved = _offset + _velocity * seconds, inside = Limited(moved);
    const float overshoot = (moved - inside) * std::exp(-Stiffness * seconds);
    // Beyond an end the speed decays at a rate of 28 per second instead of 3, so that the pull
    // back soon wins over the momentum.
    _velocity *= std::exp(-(overshoot == 0 ? Friction : 2 * Stiffness) * seconds);
    _gliding = std::abs(_velocity) > RestingSpeed || std::abs(overshoot) > 0.5f;
    if (!_gliding)
        StopMovement();
    SetOffset(_gliding ? inside + overshoot : inside);
}

void ScrollRect::Arrange()
{
    SetOffset(_gliding ? _offset : Limited(_offset));
}

// Content that needs no scrolling rests where its anchors put it.
void ScrollRect::SetOffset(float offset)
{
    _offset = offset;
    if (Object().ChildCount() == 0)
        return;
    RectTransform& content = Content();
    Vec2 position = content.AnchoredPosition();
    const Vec2 anchor = Vec2(content.Object().LocalPosition()) - position;
    const Rect view = Frame().GetRect(), own = content.GetRect();
    // The anchored position at which the content's top or left edge meets the view's, whatever its
    // anchors and pivot.
    const float start = _horizontal ? view.min.x - own.min.x - anchor.x : view.max.y - own.max.y - anchor.y;
    position[Axis()] = (Range() > 0 ? start : 0) + Forwards() * offset;
    content.SetAnchoredPosition(position);
}

} // namespace grellan
