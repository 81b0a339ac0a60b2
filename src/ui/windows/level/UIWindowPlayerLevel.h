#pragma once

#include "host/widgets/Button.h"
#include "ui/framework/windows/UIWindowAnimated.h"
#include "ui/windows/level/UILevelUpReward.h"

namespace grellan {

// Shows what the next level will unlock.
class UIWindowPlayerLevel : public UIWindowAnimated {
    CLASS(UIWindowPlayerLevel, UIWindowAnimated);

public:
    Ref<Button> ButtonCloseFullScreen, ButtonClose;
    // Holds as many items as any level unlocks.
    Ref<SceneObject> ItemsContainer;
    FIELDS(ButtonCloseFullScreen, ButtonClose, ItemsContainer);

private:
    void OnStarted() override;
    void BeforeOpen() override { Refresh(); }
    void Refresh();

    std::vector<Ref<UILevelUpReward>> _rewards;
};

} // namespace grellan
