#pragma once

#include "host/widgets/Image.h"
#include "world/bubbles/UIWorldInfoBubble.h"

namespace grellan {

class BuildingBehaviour;

// Says that goods wait on a building's shelf, except while that building's window is open.
class UIBuildingWorldInfo : public UIWorldInfoBubble {
    CLASS(UIBuildingWorldInfo, UIWorldInfoBubble);

public:
    // Its two looks
    std::vector<Ref<SceneObject>> Factory, FieldTree;
    // One for each place on a factory's shelf
    std::vector<Ref<Image>> ProductIcons;
    FIELDS(Factory, FieldTree, ProductIcons);

    void SetData(const Ref<BuildingBehaviour>& buildingBehaviour);
    void OnMyBuildingSelected();
    void OnMyBuildingDeselected();
    void Refresh() override;

private:
    void RegisterEvents() override;
    void Hide() { Object().SetActive(false); }
    void ShowProducts();

    Ref<BuildingBehaviour> _buildingBehaviour;
    bool _isMyBuildingSelected = false;
};

} // namespace grellan
