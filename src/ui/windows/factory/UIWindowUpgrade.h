#pragma once

#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "ui/framework/windows/UIWindowAnimated.h"

namespace grellan {

class BuildingBehaviour;
class UIBuildingStars;
struct BuildingUpgradeDefinition;

// Sells a factory its next level, and with it one more place.
class UIWindowUpgrade : public UIWindowAnimated {
    CLASS(UIWindowUpgrade, UIWindowAnimated);

public:
    Ref<Button> ButtonClose, ButtonFullscreenClose, ButtonUpgrade;
    Ref<UIBuildingStars> Stars;
    Ref<Image> IconCostMaterial;
    Ref<Text> TextCostAmount;
    FIELDS(ButtonClose, ButtonFullscreenClose, ButtonUpgrade, Stars, IconCostMaterial, TextCostAmount);

    // Stays closed when the building has no next level.
    void ShowWithBuilding(const Ref<BuildingBehaviour>& building);

private:
    void OnStarted() override;
    void BeforeOpen() override;
    void BeforeClose() override;
    void Upgrade();

    Ref<BuildingBehaviour> _building;
};

} // namespace grellan
