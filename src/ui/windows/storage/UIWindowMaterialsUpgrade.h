#pragma once

#include "ui/windows/storage/UIWindowBuyMissingResourcesForUpgrade.h"

namespace grellan {

// The base of the windows that sell a level for building materials, and offer those that are missing for gems.
class UIWindowMaterialsUpgrade : public UIWindowAnimated {
    CLASS(UIWindowMaterialsUpgrade, UIWindowAnimated);

public:
    Ref<Button> ButtonUpgrade;
    Ref<SceneObject> ContainerRequirements, ItemRequirement;
    Ref<UIWindowBuyMissingResourcesForUpgrade> BuyMissingWindow;
    FIELDS(ButtonUpgrade, ContainerRequirements, ItemRequirement, BuyMissingWindow);

protected:
    void OnStarted() override;
    void BeforeOpen() override;
    void BeforeClose() override { BuyMissingWindow->Close(); }

    // Null when there is no further level.
    virtual const BuildingUpgradeDefinition* Offered() const = 0;
    // Pays, and raises the level. The cost is known to be held.
    virtual void Buy(const BuildingUpgradeDefinition& upgrade) = 0;

private:
    void UpdateCounts();
    void Upgrade();
};

} // namespace grellan
