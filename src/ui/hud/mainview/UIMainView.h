#pragma once

#include "ui/hud/mainview/UIMainButton.h"

namespace grellan {

// Marks a button that leads from a list of the main view back to its row of buttons.
class UIButtonCloseCurrentList : public Component {
    CLASS(UIButtonCloseCurrentList, Component);
};

// A simpler build menu than the navigation's: a row of buttons, each of which gives way to its own list.
class UIMainView : public Component {
    CLASS(UIMainView, Component);

public:
    Ref<SceneObject> MainButtons, Lists;
    FIELDS(MainButtons, Lists);

private:
    void OnCreated() override;
    void BindButtons();

    void OnMainButtonClicked(const Ref<UIMainButton>& button);
    void OnCloseCurrentListClicked();
    void OnTownSelected();
    void ShowLists();
    void HideLists() { Lists->SetActive(false); }

    Ref<UIMainButton> _activeMainButton;
};

} // namespace grellan
