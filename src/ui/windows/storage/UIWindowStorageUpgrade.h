#pragma once

#include "ui/windows/storage/UIWindowBuyMissingResourcesForUpgrade.h"

namespace grellan {

class BuildingBehaviour;

// Offers a larger storage in exchange for materials.
class UIWindowStorageUpgrade : public UIWindowAnimated {
    CLASS(UIWindowStorageUpgrade, UIWindowAnimated);

public:
    Ref<Button> ButtonCancel, ButtonUpgrade;
    Ref<Text> TextActualCapacity, TextAddCapacity, TextFinalCapacity;
    Ref<SceneObject> ContainerRequirements, ItemRequirement;
    FIELDS(ButtonCancel, ButtonUpgrade, TextActualCapacity, TextAddCapacity, TextFinalCapacity, ContainerRequirements,
           ItemRequirement);

    // The row of the storage's next level; null at the top, and when the table lacks a row that the upgrade needs.
    static const BuildingUpgradeDefinition* NextUpgrade(const Ref<BuildingBehaviour>& building);

    // Does nothing when there is no next upgrade.
    void ShowWith(const Ref<BuildingBehaviour>& building,
                  const Ref<UIWindowBuyMissingResourcesForUpgrade>& buyMissingWindow);

private:
    void OnStarted() override;
    void BeforeOpen() override;
    void BeforeClose() override;

    void UpdateCounts();
    void Upgrade();

    Ref<BuildingBehaviour> _building;
    Ref<UIWindowBuyMissingResourcesForUpgrade> _buyMissingWindow;
};

} // namespace grellan
