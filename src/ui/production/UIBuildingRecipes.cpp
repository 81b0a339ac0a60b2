/*
 * Builds the recipe list anew on each SetData: the old slots are destroyed, each product gets a
 * slot, placeholders fill the rest and the list scrolls back to 0. Product slots are also kept in
 * _productSlots, so RefreshCounts can update them without a rebuild.
 */
#include "ui/production/UIBuildingRecipes.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/scene/TransformExtensions.h"
#include "framework/scene/VisualElement.h"
#include "game/definitions/Definitions.h"
#include "host/scene/Scene.h"
#include "ui/production/UIProductSlot.h"

namespace grellan {

void UIBuildingRecipes::SetData(const Products& products, int minimalAmount, bool custom)
{
    ClearRecipes();
    for (const ProductDefinition* product : products)
        AddProduct(product->ProductId, custom);
    // Counts on from the number of products: 3 products and a minimum of 5 add 2 placeholders, a
    // minimum of 0 adds none.
    for (auto count = std::ssize(products); count < minimalAmount; ++count)
        AddPlaceholder();
    ScrollRect->ScrollTo(0);
}

void UIBuildingRecipes::ShowProductsOf(const BuildingDefinition& building)
{
    Products products = App::Definitions().GetOutputForBuilding(building);
    // A stable sort keeps products of the same LevelFrom in the order in which the definitions
    // gave them.
    std::ranges::stable_sort(products, {}, &ProductDefinition::LevelFrom);
    SetData(products, 0, false);
}

void UIBuildingRecipes::ClearRecipes()
{
    TransformExtensions::DestroyChildren(*TransformContentParent);
    // Dropped together with the objects, or RefreshCounts would still go through the destroyed
    // slots.
    _productSlots.clear();
}

void UIBuildingRecipes::RefreshCounts()
{
    for (const auto& slot : _productSlots)
        slot->RefreshCount();
}

UIProductSlot& UIBuildingRecipes::AddSlot()
{
    UIProductSlot& slot = *Instantiate(ItemTemplate, TransformContentParent);
    slot.ScrollRect = ScrollRect;
    slot.Object().SetActive(true);
    return slot;
}

void UIBuildingRecipes::AddProduct(const std::string& productId, bool custom)
{
    UIProductSlot& slot = AddSlot();
    slot.SetData(productId);
    if (custom)
        VisualElement::AttachMeHere(slot.Object(), "ProductButtonCustom");
    slot.SetLocked(!GameEvents::IsProductUnlocked(productId));
    _productSlots.emplace_back(&slot);
}

void UIBuildingRecipes::AddPlaceholder()
{
    UIProductSlot& slot = AddSlot();
    // A placeholder cannot be dragged, and it stays out of _productSlots, so RefreshCounts passes
    // it by.
    slot.EnableDrag = false;
    slot.SetEmpty();
    VisualElement::AttachMeHere(slot.Object(), "ProductButtonCustomEmpty");
}

} // namespace grellan
