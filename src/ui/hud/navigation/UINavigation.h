#pragma once

#include "ui/hud/navigation/UIBuildCategories.h"
#include "ui/hud/navigation/UIMainNavigation.h"

namespace grellan {

// The default window. It holds the menu bar and the build categories, which take turns.
class UINavigation : public UIWindowAnimated {
    CLASS(UINavigation, UIWindowAnimated);

public:
    Ref<UIMainNavigation> MainNavigation;
    Ref<UIBuildCategories> BuildCategories;
    FIELDS(MainNavigation, BuildCategories);

private:
    void BeforeOpen() override
    {
        MainNavigation->Open();
        BuildCategories->Close();
    }
};

} // namespace grellan
