/*
 * Fills one item of a level's list: a reward with its amount, or an unlocked building or product
 * with its name.
 */
#include "ui/windows/level/UILevelUpReward.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/economy/buildings/BuildingBehaviourData.h"
#include "host/core/Lists.h"
#include "ui/hud/navigation/BuildingTemplate.h"

namespace grellan {

void UILevelUpReward::SetData(std::shared_ptr<Sprite> image, const std::string& name)
{
    Image->SetSprite(std::move(image));
    Text->SetText(name);
}

void UILevelUpReward::SetResourceById(const std::string& resourceId, int amount)
{
    const ResourceDefinition& resource = App::Definitions().GetResourceDefinition(resourceId);
    ResourceId = resourceId;
    // NoAmount only selects the name as text. It is not stored, so Amount never becomes -1 here.
    if (amount != NoAmount)
        Amount = amount;
    SetData(resource.IconParsed(), amount == NoAmount ? resource.Name : std::to_string(amount));
}

int UILevelUpReward::UnlockCount(const PlayerLevelDefinition& level)
{
    return Count(level.UnlockedBuildings) + Count(level.UnlockedProducts);
}

void UILevelUpReward::SetUnlock(const PlayerLevelDefinition& level, int index)
{
    if (!HasIndex(level.UnlockedBuildings, index)) {
        // With 2 buildings and 3 products, index 3 gives product 3 - 2 = 1. Index 5 is past both
        // lists and makes at() throw.
        SetResourceById(level.UnlockedProducts.at(index - Count(level.UnlockedBuildings)), NoAmount);
        return;
    }
    const BuildingDefinition& building = App::Definitions().GetBuildingDefinition(level.UnlockedBuildings[index]);
    SetData(TemplateOf(building).Icon, building.DisplayName);
}

} // namespace grellan
