#include "world/buildings/FieldBehaviour.h"

#include "game/economy/buildings/BuildingBehaviour.h"

namespace grellan {

namespace {

constexpr std::string_view Planted = "_Field_Plant";
constexpr std::string_view Ripe = "_Field_Harvest";

} // namespace

void FieldBehaviour::Tick()
{
    if (!BuildingData) {
        const auto building = GetComponent<BuildingBehaviour>();
        if (!building || !building->BuildingData)
            return;
        BuildingData = building->BuildingData;
    }
    const BuildingSave& save = BuildingData->BuildingSave;
    if (!save.Shelf.empty())
        Show(save.Shelf.front()->ProductId, Ripe);
    else if (BuildingData->IsProducing())
        Show(save.Production.front()->Product.ProductId, Planted);
    else
        Show({}, {});
}

void FieldBehaviour::Show(std::string_view product, std::string_view look)
{
    // Compared in two halves, so that a frame without a change builds no string.
    if (ShownCrop.starts_with(product) && std::string_view(ShownCrop).substr(product.size()) == look)
        return;
    ShownCrop.assign(product).append(look);
    for (const auto& crop : crops)
        crop->SetActive(crop->Name() == ShownCrop);
    ReadyToHarvestVisual->SetActive(look == Ripe);
    NormalVisual->SetActive(look != Ripe);
}

} // namespace grellan
