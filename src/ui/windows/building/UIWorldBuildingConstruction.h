#pragma once

#include "ui/framework/windows/UIWindow.h"
#include "ui/windows/building/UIItemConstruction.h"

namespace grellan {

// Gives every building site its panel; a construction too short to watch is claimed at once.
class UIWorldBuildingConstruction : public UIWindow {
    CLASS(UIWorldBuildingConstruction, UIWindow);

public:
    Ref<UIItemConstruction> ItemTemplate;
    FIELDS(ItemTemplate);

private:
    void OnStarted() override;
    void BuildingCreated(const std::shared_ptr<BuildingData>& building);
};

} // namespace grellan
