#pragma once

#include "host/scene/BoundEvent.h"
#include "host/widgets/Control.h"
#include "host/widgets/pointer/PointerHandlers.h"

namespace grellan {

// Its whole branch dips while it is pressed and turns grey while it is not interactable. That is only painted, so
// tweens and animators keep the object to themselves.
class Button : public Control, public IPointerDownHandler, public IPointerClickHandler {
    CLASS(Button, Control);

public:
    BoundEvent OnClick;
    // Raised for every button, before its own event.
    static inline HubEvent<Button&> AnyClicked;

    // Clicks it as the player would: nothing happens unless it is live and interactable.
    void Click();

protected:
    void OnPointerDown(const PointerEvent&) override { SetPressed(IsInteractable()); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerClick(const PointerEvent&) override { Click(); }
    void OnDeactivated() override { SetPressed(false); }

private:
    void Affect(Placement& placement) const override;
    void SetPressed(bool pressed);

    bool _dips = true;
    bool _greys = true;
    FIELDS(OnClick, _dips, _greys);

    bool _pressed = false;
    double _switchedAt = -1;
};

} // namespace grellan
