/*
 * Shows the resource's icon, and on landing destroys the object and runs the callback.
 */
#include "ui/hud/flying/FlyingResource.h"

#include "game/definitions/rows/ResourceDefinition.h"
#include "ui/widgets/prices/ResourceIcon.h"

namespace grellan {

void FlyingResource::SetData(const ResourceDefinition& definition)
{
    Image->SetSprite(ResourceIcon(definition.Id));
}

void FlyingResource::Land()
{
    Object().Destroy();
    // The callback is emptied before it runs, so a second landing cannot repeat it.
    std::exchange(OnLanded, {})();
}

} // namespace grellan
