/*
 * Loads the building data that a definition's template path names, and throws with both the path
 * and the definition's id in the message when there is none.
 */
#include "ui/hud/navigation/BuildingTemplate.h"

#include "framework/App.h"
#include "framework/scene/Assets.h"
#include "game/definitions/rows/BuildingDefinition.h"
#include "game/economy/buildings/BuildingBehaviourData.h"

namespace grellan {

const BuildingBehaviourData& TemplateOf(const BuildingDefinition& definition)
{
    if (const auto data = App::Assets().GetAsset<BuildingBehaviourData>(definition.TemplatePathFull))
        return *data;
    throw Error("Missing building prefab {} set in definition {}", definition.TemplatePathFull, definition.Id);
}

} // namespace grellan
