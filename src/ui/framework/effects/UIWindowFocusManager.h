#pragma once

#include "ui/framework/windows/UIWindow.h"

namespace grellan {

// Keeps the default window, the heads-up display, out of the way of full-screen windows.
class UIWindowFocusManager : public Component {
    CLASS(UIWindowFocusManager, Component);

public:
    Ref<UIWindow> DefaultWindow;
    FIELDS(DefaultWindow);

private:
    void OnStarted() override;
};

} // namespace grellan
