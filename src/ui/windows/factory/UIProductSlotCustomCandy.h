#pragma once

#include "host/widgets/Button.h"
#include "ui/production/UIProductSlot.h"

namespace grellan {

// One of the player's own recipes or, while empty, the invitation to design one.
class UIProductSlotCustomCandy : public UIProductSlot {
    CLASS(UIProductSlotCustomCandy, UIProductSlot);

public:
    Ref<Button> ButtonAction;
    FIELDS(ButtonAction);

private:
    void OnStarted() override;
    void OnClick();
};

} // namespace grellan
