#pragma once

#include "framework/scene/VostrelUIBehaviour.h"
#include "ui/hud/navigation/UIBuildingsList.h"

namespace grellan {

// A button of the main view, and the list that it stands for.
class UIMainButton : public VostrelUIBehaviour {
    CLASS(UIMainButton, VostrelUIBehaviour);

public:
    Ref<UIBuildingsList> MyList;
    Ref<Image> BgImage;
    FIELDS(MyList, BgImage);

    // By the animations on its object, if it has them.
    void Show();
    void Hide();
};

} // namespace grellan
