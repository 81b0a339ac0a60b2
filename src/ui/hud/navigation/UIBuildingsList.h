#pragma once

#include "host/widgets/Button.h"
#include "ui/framework/windows/UIWindowAnimated.h"
#include "ui/hud/navigation/UIBuildingItem.h"

namespace grellan {

// The buildings of one category. It steps aside while one of them is being placed.
class UIBuildingsList : public UIWindowAnimated {
    CLASS(UIBuildingsList, UIWindowAnimated);

public:
    Ref<UIBuildingItem> BuildingButtonTemplate;
    Ref<SceneObject> Container;
    Ref<Button> ButtonClose;
    Ref<grellan::Text> Text;
    // Under the items: how to take one, or when there will be one to take.
    Ref<grellan::Text> DragHint;
    // In their place, once none is left to list
    Ref<SceneObject> AllBuilt;
    FIELDS(BuildingButtonTemplate, Container, ButtonClose, Text, DragHint, AllBuilt);

    // Opens it; the items arrive one by one.
    void ShowCategory(const std::string& category);
    ACTIONS(ShowCategory);

private:
    void OnStarted() override;
    void StepAside();
    void AddItem(const BuildingDefinition& definition);

    Tween _filling;
    Tween _comingBack;
};

} // namespace grellan
