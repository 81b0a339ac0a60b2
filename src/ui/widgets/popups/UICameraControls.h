#pragma once

#include "ui/widgets/popups/UIPopup.h"

namespace grellan {

// One button that unfolds into those which turn the town.
class UICameraControls : public UIPopup {
    CLASS(UICameraControls, UIPopup);

public:
    Ref<SceneObject> Closed;
    Ref<Button> OpenButton, ResetButton, LeftButton, RightButton;
    FIELDS(Closed, OpenButton, ResetButton, LeftButton, RightButton);

    void Init() override;
    void Show() override;
    void HideInstant() override;

private:
    void RegisterEvents() override;
};

} // namespace grellan
