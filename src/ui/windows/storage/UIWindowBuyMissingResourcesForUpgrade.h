#pragma once

#include "framework/prices/PriceList.h"
#include "host/widgets/Button.h"
#include "ui/framework/windows/UIWindowAnimated.h"
#include "ui/widgets/prices/UIResourceRequirement.h"

namespace grellan {

struct BuildingUpgradeDefinition;

// Sells, for gems, whatever an upgrade still lacks. The upgrade itself is left for the player to confirm.
class UIWindowBuyMissingResourcesForUpgrade : public UIWindowAnimated {
    CLASS(UIWindowBuyMissingResourcesForUpgrade, UIWindowAnimated);

public:
    Ref<SceneObject> ContainerRequirements;
    Ref<Text> MissingCostText;
    Ref<UIResourceRequirement> ResourceRequirementTemplate;
    Ref<Button> MissingBuyButton, CloseButton;
    FIELDS(ContainerRequirements, MissingCostText, ResourceRequirementTemplate, MissingBuyButton, CloseButton);

    void ShowWith(const BuildingUpgradeDefinition& upgradeDefinition);

private:
    void OnStarted() override;
    void Buy();
    PriceList Shortfall() const;

    const BuildingUpgradeDefinition* _upgradeDefinition = nullptr;
    // As shown, even if the shortfall has shrunk since.
    Price _gemCost;
};

} // namespace grellan
