/*
 * Finds a building's candy shapes in its template, so none has to stand in the scene; the returned
 * references point into that template's list.
 */
#include "game/economy/buildings/CustomCandyShape.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/economy/buildings/BuildingBehaviourData.h"
#include "host/core/Lists.h"
#include "host/scene/Scene.h"

namespace grellan {

const std::vector<CustomCandyShape>& CustomCandyShape::AllOf(std::string_view building)
{
    const std::string& path = App::Definitions().GetBuildingDefinition(building).TemplatePathFull;
    return Scene::LoadTemplate(path)->GetComponent<BuildingBehaviourData>()->CustomCandyShapes;
}

const CustomCandyShape& CustomCandyShape::Of(std::string_view building, int index)
{
    const auto& shapes = AllOf(building);
    // With 3 shapes, 0 to 2 are accepted, while -1 and 3 throw.
    if (!HasIndex(shapes, index))
        throw Error("{} has no custom candy shape {}", building, index);
    return shapes[index];
}

} // namespace grellan
