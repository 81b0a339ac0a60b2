#pragma once

#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "ui/framework/windows/UIWindowAnimated.h"

namespace grellan {

// The three doors to the build list, each with a badge for what the last level has added.
class UIBuildCategories : public UIWindowAnimated {
    CLASS(UIBuildCategories, UIWindowAnimated);

public:
    Ref<Button> ButtonClose, ButtonBuildings, ButtonEcolab, ButtonDecoration;
    Ref<Text> TextNewBuildings, TextNewEcolab, TextNewExtra;
    FIELDS(ButtonClose, ButtonBuildings, ButtonEcolab, ButtonDecoration, TextNewBuildings, TextNewEcolab, TextNewExtra);

    void OpenCategory(const std::string& category);

private:
    void OnStarted() override;
    void BeforeClose() override;

    void Bind(Button& button, const Ref<Text>& badge, const char* category);
    void OnPlayerLevelUp();
};

} // namespace grellan
