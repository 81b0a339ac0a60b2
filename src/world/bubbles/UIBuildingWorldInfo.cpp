/*
 * Shows or hides the bubble over one building according to its shelf and whether it is selected.
 * Production updates, selection changes and confirmed moves all lead to Refresh, which works
 * everything out again from the building.
 */
#include "world/bubbles/UIBuildingWorldInfo.h"

#include "framework/GameEvents.h"
#include "game/definitions/rows/ResourceDefinition.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "host/core/Lists.h"

namespace grellan {

void UIBuildingWorldInfo::RegisterEvents()
{
    Base::RegisterEvents();
    // Not filtered by building, so a move of any one of them hides this bubble until a Refresh
    // brings it back.
    GameEvents::BuildingMoveStarted.Add(this, &Self::Hide);
    GameEvents::BuildingMoveConfirmed.Add(this, &Self::Refresh);
}

void UIBuildingWorldInfo::SetData(const Ref<BuildingBehaviour>& buildingBehaviour)
{
    _buildingBehaviour = buildingBehaviour;
    buildingBehaviour->OnUpdatedProduction.Add(this, &Self::Refresh);
    Refresh();
}

void UIBuildingWorldInfo::OnMyBuildingSelected()
{
    _isMyBuildingSelected = true;
    Refresh();
}

void UIBuildingWorldInfo::OnMyBuildingDeselected()
{
    _isMyBuildingSelected = false;
    Refresh();
}

void UIBuildingWorldInfo::Refresh()
{
    // Without a building there is nothing left to follow, so the bubble removes its own object
    // instead of hiding.
    if (!_buildingBehaviour)
        return Object().Destroy();
    if (!_buildingBehaviour->HaveProductInShelf() || _isMyBuildingSelected)
        return Hide();

    Object().SetActive(true);
    RefreshPositionTo(_buildingBehaviour->Object().Position() + PositionOffset);
    // Fields and trees share one look and every other building uses the factory look, the one with
    // product icons.
    const bool isGrown = _buildingBehaviour->IsField() || _buildingBehaviour->IsTree();
    for (const auto& part : Factory)
        part->SetActive(!isGrown);
    for (const auto& part : FieldTree)
        part->SetActive(isGrown);
    if (!isGrown)
        ShowProducts();
}

void UIBuildingWorldInfo::ShowProducts()
{
    const auto& shelf = _buildingBehaviour->Save().Shelf;
    for (int i = 0; i < Count(ProductIcons); ++i) {
        // Icons past the end of the shelf are switched off: 2 products on 6 icons leave 4 hidden.
        ProductIcons[i]->Object().SetActive(HasIndex(shelf, i));
        if (HasIndex(shelf, i))
            ProductIcons[i]->SetSprite(shelf[i]->ResourceDefinition().IconParsed());
    }
}

} // namespace grellan
