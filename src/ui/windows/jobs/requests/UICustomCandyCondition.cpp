/*
 * Fills in a custom candy request and swaps its icon when a candy is chosen.
 */
#include "ui/windows/jobs/requests/UICustomCandyCondition.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/economy/buildings/BuildingBehaviourData.h"
#include "ui/hud/navigation/BuildingTemplate.h"
#include "ui/widgets/prices/ResourceIcon.h"

namespace grellan {

void UICustomCandyCondition::SetData(const CustomCandyRequirementData& candy)
{
    ImageBuilding->SetSprite(TemplateOf(App::Definitions().GetBuildingDefinition(candy.Building)).Icon);
    ImageResource->SetSprite(ResourceIcon(candy.RequiredResource));
    TextCount->SetText("{0}/{1}", candy.CountEligibleCandies(), candy.RequiredAmount);
    // Still empty if no candy was ever chosen, in which case the icon never changed.
    if (_defaultIcon)
        ImageIcon->SetSprite(_defaultIcon);
}

void UICustomCandyCondition::SelectCustomCandy(const std::string& resource)
{
    // Saved only once, since by a second choice the icon is already a chosen candy.
    if (!_defaultIcon)
        _defaultIcon = ImageIcon->GetSprite();
    ImageIcon->SetSprite(ResourceIcon(resource));
}

} // namespace grellan
