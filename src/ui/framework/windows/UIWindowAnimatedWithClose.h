#pragma once

#include "host/widgets/Button.h"
#include "ui/framework/windows/UIWindowAnimated.h"

namespace grellan {

// A sliding window that wires its own close button.
class UIWindowAnimatedWithClose : public UIWindowAnimated {
    CLASS(UIWindowAnimatedWithClose, UIWindowAnimated);

public:
    Ref<Button> ButtonClose;
    FIELDS(ButtonClose);

protected:
    void OnStarted() override { CloseOnClick({ButtonClose}); }
};

} // namespace grellan
