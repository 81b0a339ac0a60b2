#pragma once

#include "ui/framework/effects/UIWindowFocusManager.h"

namespace grellan {

// Makes the window beside it exclusive: opening it closes the default window and every other exclusive one,
// and when the player closes it the default window comes back.
class UIWindowFullscreenFocus : public Component {
    CLASS(UIWindowFullscreenFocus, Component);

private:
    void OnStarted() override;
    void OnFullScreenOpen(const Ref<UIWindow>& window);
    void OnWindowClose();
    void GiveWay();

    Ref<UIWindow> _window;
    Ref<UIWindowFocusManager> _manager;
    // The next close comes from these rules and not from the player.
    bool _closingItself = false;
};

} // namespace grellan
