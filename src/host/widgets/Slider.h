#pragma once

#include "host/widgets/Control.h"
#include "host/widgets/Image.h"
#include "host/widgets/pointer/PointerHandlers.h"

namespace grellan {

// Shows a value by stretching its fill across the fill's parent. With a handle the player can move it; without one it
// is a progress bar, and leaves the pointer to whatever it lies on.
class Slider : public Control {
    CLASS(Slider, Control);

public:
    Event<float> OnValueChanged;

    float GetValue() const { return _value; }
    void SetValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float max);
    float Ratio() const { return InverseLerp(_minValue, _maxValue, _value); }
    Ref<Image> FillImage() const { return _fill ? _fill->GetComponentInChildren<Image>(Include::Inactive) : nullptr; }

    void MoveTo(Vec2 screen);

private:
    void OnCreated() override;
    void Arrange() override;
    bool Catches(Vec2 point) const override { return _handle && Base::Catches(point); }

    Ref<SceneObject> _fill, _handle;
    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    FIELDS(_fill, _handle, _minValue, _maxValue, _value, _wholeNumbers);
};

} // namespace grellan
