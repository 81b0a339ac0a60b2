#include "world/buildings/FieldBehaviour.h"

#include "framework/App.h"
#include "framework/scene/VisualElement.h"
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
        // Not before the tutorial can hear what the field turns out to be.
        if (!App::IsLoadingCompleted() || !building || !building->BuildingData)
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
    PublishName(look.empty() ? "Field_Empty" : look == Ripe ? "Field_Ripe" : "Field_Growing");
}

// The tutorial counts the ripe fields by these renamings, so a field that starts out empty says nothing.
void FieldBehaviour::PublishName(const std::string& name)
{
    if (const auto element = GetComponent<VisualElement>(); element && element->TutorialID != name)
        element->Rename(name);
}

} // namespace grellan
