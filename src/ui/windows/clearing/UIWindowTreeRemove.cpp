/*
 * Turns a tap on a tree into one of three outcomes: picking a fruit, nothing, or the removal
 * window. The shelf is looked at before the production limit, so a spent tree still gives up its
 * last fruit before it can be felled. The tree is stored only on the way to the window, for Remove
 * and Buy to use.
 */
#include "ui/windows/clearing/UIWindowTreeRemove.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/Definitions.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/StorageRoom.h"
#include "game/economy/buildings/BuildingBehaviour.h"

namespace grellan {

namespace {

// Takes one fruit per call, the first on the shelf, which must not be empty. If the storage check
// fails, the fruit stays where it is.
void Harvest(BuildingBehaviour& tree)
{
    const auto fruit = tree.Save().Shelf.front();
    if (StorageRoom::Check(fruit->ProductDefinition().ProductAmount))
        tree.ClaimShelfProduct(fruit, tree.Object().Position());
}

} // namespace

void UIWindowTreeRemove::OnStarted()
{
    Base::OnStarted();
    GameEvents::BuildingSelected.Add(this, &Self::BuildingSelected);
}

void UIWindowTreeRemove::BuildingSelected(const Ref<BuildingBehaviour>& building)
{
    if (!building->IsTree())
        return;
    if (building->HaveProductInShelf())
        return Harvest(*building);
    // A tree with production left is still of use, so the tap does nothing.
    if (building->Save().ProductionLimitLeft > 0)
        return;
    _buildingBehaviour = building;
    // The price comes from the blocker row for trees, not from the building's own definition.
    OpenFor(building->Object(), App::Definitions().GetBlockerDefinition(Constants::Tree).RemoveCost);
}

void UIWindowTreeRemove::Remove(const Price& tools)
{
    App::Resources().PriceRemove(tools, _buildingBehaviour->Save().DefId, 0, "tree_Remove");
    _buildingBehaviour->Remove();
}

// All that a tree takes, for the price of one.
void UIWindowTreeRemove::Buy(const Price& tools, const Price& gems)
{
    App::Resources().PriceRemove(gems, _buildingBehaviour->Save().DefId, 0, "buy_missing_resource_tree_remove");
    App::Resources().PriceAdd(tools, true);
}

} // namespace grellan
