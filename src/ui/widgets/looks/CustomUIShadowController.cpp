/*
 * Passes a mesh to the shared settings for its shadow, and leaves it unchanged when there are
 * none.
 */
#include "ui/widgets/looks/CustomUIShadowController.h"

namespace grellan {

void CustomUIShadowController::SetEffectDistance(Vec2 distance)
{
    if (IsConfigNull())
        throw Error("The shadow of {} has no settings", Object().Path());
    // This writes to the shared settings, so others that use the same object see the new distance
    // too.
    _config->SetShadowDistance(distance);
}

void CustomUIShadowController::ModifyMesh(WidgetMesh& mesh)
{
    if (_config)
        _config->DropShadowEffect(mesh);
}

} // namespace grellan
