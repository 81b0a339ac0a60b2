#pragma once

#include "host/widgets/Text.h"
#include "ui/framework/windows/UIWindow.h"

namespace grellan {

// Tells the player, while it is so, that the last save failed and why, in plain words. A later save that succeeds
// takes it away.
class UISaveNotice : public UIWindow {
    CLASS(UISaveNotice, UIWindow);

public:
    Ref<grellan::Text> Text;
    FIELDS(Text);

private:
    void OnCreated() override;
    void Written();
};

} // namespace grellan
