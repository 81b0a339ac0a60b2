/*
 * Shows a coloured marker over its tile while a building is dragged: each update event raises it
 * in green or red by whether the tile is free, and the end event lowers and hides it.
 */
#include "world/grid/GridHighLight.h"

#include "framework/GameEvents.h"
#include "host/render/MeshRenderer.h"
#include "world/grid/GridTile.h"

namespace grellan {

void GridHighLight::OnStarted()
{
    _gridTile = GetComponentInParent<GridTile>();
    _meshRenderer = GetComponent<MeshRenderer>();
    // Kept as the resting point, so each raise or lowering is measured from here and heights never
    // add up.
    _position = _gridTile->Object().Position();
    Object().SetRotation(LookRotation(-Axis::Up, Axis::Forward));
    GameEvents::GridHighLightUpdate.Add(this, &Self::GridHighLightUpdate);
    GameEvents::GridHighLightEnd.Add(this, &Self::GridHighLightEnd);
}

void GridHighLight::GridHighLightUpdate()
{
    Show(_gridTile->IsFree());
}

void GridHighLight::Show(bool green)
{
    if (std::exchange(_isGreen, green) != green)
        _meshRenderer->SetAllMaterials(green ? GreenMaterial : RedMaterial);
    SetRaised(true);
}

// A lowered highlight is hidden by its tile, so it need not be drawn.
void GridHighLight::SetRaised(bool raised)
{
    if (_meshRenderer->IsEnabled() == raised)
        return;
    _meshRenderer->SetEnabled(raised);
    Object().SetPosition(_position + Axis::Up * (raised ? Height : 0));
}

} // namespace grellan
