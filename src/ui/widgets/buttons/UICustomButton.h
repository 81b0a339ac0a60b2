#pragma once

#include "host/widgets/Button.h"

namespace grellan {

// A button that also reports its press and its release, and leaves it to its listeners to show them.
class UICustomButton : public Button {
    CLASS(UICustomButton, Button);

public:
    using ButtonDownEvent = BoundEvent;
    using ButtonUpEvent = BoundEvent;

    ButtonDownEvent OnDown;
    ButtonUpEvent OnUp;
    FIELDS(OnDown, OnUp);

private:
    void OnPointerDown(const PointerEvent&) override { Report(OnDown); }
    void OnPointerUp(const PointerEvent&) override { Report(OnUp); }

    void Report(const BoundEvent& event) const
    {
        if (IsLive() && IsInteractable())
            event();
    }
};

} // namespace grellan
