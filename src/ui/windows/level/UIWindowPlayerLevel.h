#pragma once

#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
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
    // Reads "Top of the town" once no level follows; its own text otherwise.
    Ref<Text> TitleText;
    FIELDS(ButtonCloseFullScreen, ButtonClose, ItemsContainer, TitleText);

private:
    void OnStarted() override;
    void BeforeOpen() override { Refresh(); }
    void Refresh();

    std::vector<Ref<UILevelUpReward>> _rewards;
    std::string _title;
};

} // namespace grellan
