#pragma once

#include "ui/framework/UIBase.h"

namespace grellan {

// Gives the button on its object one thing to do.
class ButtonAction : public UIBase {
    CLASS(ButtonAction, UIBase);

protected:
    void OnStarted() override;
    virtual void Action() {}
};

} // namespace grellan
