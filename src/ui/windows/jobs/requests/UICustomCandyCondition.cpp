#include "ui/windows/jobs/requests/UICustomCandyCondition.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/economy/buildings/BuildingBehaviourData.h"
#include "host/scene/Scene.h"
#include "ui/widgets/prices/ResourceIcon.h"

namespace grellan {

void UICustomCandyCondition::SetData(const CustomCandyRequirementData& candy)
{
    const auto factory = Scene::LoadTemplate(App::Definitions().GetBuildingDefinition(candy.Building).TemplatePathFull);
    ImageBuilding->SetSprite(factory->GetComponent<BuildingBehaviourData>()->Icon);
    ImageResource->SetSprite(ResourceIcon(candy.RequiredResource));
    TextCount->SetText("{0}/{1}", candy.CountEligibleCandies(), candy.RequiredAmount);
    if (_defaultIcon)
        ImageIcon->SetSprite(_defaultIcon);
}

void UICustomCandyCondition::SelectCustomCandy(const std::string& resource)
{
    if (!_defaultIcon)
        _defaultIcon = ImageIcon->GetSprite();
    ImageIcon->SetSprite(ResourceIcon(resource));
}

} // namespace grellan
