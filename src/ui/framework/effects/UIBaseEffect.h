#pragma once

#include "ui/framework/windows/UIWindow.h"

namespace grellan {

// Something that accompanies a window's opening and closing.
class UIBaseEffect : public Component {
    CLASS(UIBaseEffect, Component);

public:
    Ref<UIWindow> Window;
    FIELDS(Window);

protected:
    void OnCreated() override;
    virtual void OnWindowOpen() = 0;
    virtual void OnWindowClose() = 0;
};

} // namespace grellan
