#pragma once

#include "ui/framework/windows/UIWindowAnimatedWithClose.h"

namespace grellan {

// Everybody's orders at a glance.
class UIWindowJobList : public UIWindowAnimatedWithClose {
    CLASS(UIWindowJobList, UIWindowAnimatedWithClose);

private:
    void OnStarted() override;
    void BeforeOpen() override { UpdateVisual(); }
    void UpdateVisual();
};

} // namespace grellan
