#pragma once

#include "host/scene/Component.h"

namespace grellan {

class BuildingBehaviour;
class UIItemProduction;

// Puts the countdown bubble over the growing field or tree that was tapped.
class UIWorldFieldProduction : public Component {
    CLASS(UIWorldFieldProduction, Component);

public:
    Ref<UIItemProduction> ItemProduction;
    FIELDS(ItemProduction);

    void Hide();

private:
    void OnStarted() override;
    void OnBuildingSelected(const Ref<BuildingBehaviour>& building);
};

} // namespace grellan
