#pragma once

#include "ui/windows/storage/UIWindowMaterialsUpgrade.h"

namespace grellan {

class BuildingBehaviour;

// Offers a larger storage in exchange for materials.
class UIWindowStorageUpgrade : public UIWindowMaterialsUpgrade {
    CLASS(UIWindowStorageUpgrade, UIWindowMaterialsUpgrade);

public:
    Ref<Button> ButtonCancel;
    Ref<Text> TextActualCapacity, TextAddCapacity, TextFinalCapacity;
    FIELDS(ButtonCancel, TextActualCapacity, TextAddCapacity, TextFinalCapacity);

    // The row of the storage's next level; null at the top, and when the table lacks a row that the upgrade needs.
    static const BuildingUpgradeDefinition* NextUpgrade(const Ref<BuildingBehaviour>& building);

    // Does nothing when there is no next upgrade.
    void ShowWith(const Ref<BuildingBehaviour>& building,
                  const Ref<UIWindowBuyMissingResourcesForUpgrade>& buyMissingWindow);

private:
    void OnStarted() override;

    const BuildingUpgradeDefinition* Offered() const override { return NextUpgrade(_building); }
    void Buy(const BuildingUpgradeDefinition& upgrade) override;

    Ref<BuildingBehaviour> _building;
};

} // namespace grellan
