#pragma once

#include "host/scene/Component.h"
#include "host/widgets/ScrollRect.h"

namespace grellan {

class UIProductSlot;
struct BuildingDefinition;
struct ProductDefinition;

// The list of what a building can make.
class UIBuildingRecipes : public Component {
    CLASS(UIBuildingRecipes, Component);

public:
    using Products = std::vector<const ProductDefinition*>;

    Ref<UIProductSlot> ItemTemplate;
    Ref<grellan::ScrollRect> ScrollRect;
    Ref<SceneObject> TransformContentParent;
    FIELDS(ItemTemplate, ScrollRect, TransformContentParent);

    // Placeholders fill it up to the minimal amount.
    void SetData(const Products& products, int minimalAmount, bool custom);
    // A building's own products, in the order in which they unlock.
    void ShowProductsOf(const BuildingDefinition& building);
    void ClearRecipes();
    void RefreshCounts();

private:
    UIProductSlot& AddSlot();
    void AddProduct(const std::string& productId, bool custom);
    void AddPlaceholder();

    std::vector<Ref<UIProductSlot>> _productSlots;
};

} // namespace grellan
