#pragma once

#include "ui/framework/buttons/ButtonAction.h"
#include "ui/framework/windows/UIWindow.h"

namespace grellan {

// Closes a window: the one it sits in, unless it is given another.
class ButtonClose : public ButtonAction {
    CLASS(ButtonClose, ButtonAction);

public:
    Ref<UIWindow> Window;
    FIELDS(Window);

private:
    void Action() override;
};

} // namespace grellan
