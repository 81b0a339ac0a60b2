/*
 * Turns a value into anchors for the fill and the handle, and a place on the track back into a
 * value. Moves by pointer and a new maximum both go through SetValue, which limits and rounds,
 * arranges, and only then announces a change.
 */
#include "host/widgets/Slider.h"

namespace grellan {
namespace {

// A component of its own, so that a plain progress bar does not keep presses and drags from its ancestors.
class SliderGrip : public Component, public IPointerDownHandler, public IDragHandler {
    CLASS(SliderGrip, Component);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override { GetComponent<Slider>()->MoveTo(event.Position); }
};

} // namespace

void Slider::OnCreated()
{
    if (_handle && !GetComponent<SliderGrip>())
        Object().AddComponent<SliderGrip>();
}

void Slider::SetValue(float value)
{
    // Unlike std::clamp, this is defined for crossed bounds too: with a minimum of 0 and a maximum
    // of -1, the result is 0.
    value = std::isnan(value) ? _minValue : std::max(_minValue, std::min(value, _maxValue));
    if (_wholeNumbers)
        value = std::round(value);
    const bool changed = std::exchange(_value, value) != value;
    // Needed even for an unchanged value, since a new maximum shifts the ratio: 5 of 10 is 0.5, 5
    // of 20 is 0.25.
    Arrange();
    if (changed)
        OnValueChanged(value);
}

void Slider::SetMaxValue(float max)
{
    _maxValue = max;
    SetValue(_value);
}

void Slider::MoveTo(Vec2 screen)
{
    if (!IsInteractable())
        return;
    const Rect track = Frame().GetRect();
    const float ratio = InverseLerp(track.min.x, track.max.x, Frame().ScreenToLocal(screen).x);
    SetValue(Lerp(_minValue, _maxValue, ratio));
}

void Slider::Arrange()
{
    if (_fill)
        RectTransform::Of(*_fill).SetAnchors({0, 0}, {Ratio(), 1});
    if (_handle)
        RectTransform::Of(*_handle).SetAnchors({Ratio(), 0.5f}, {Ratio(), 0.5f});
}

} // namespace grellan
