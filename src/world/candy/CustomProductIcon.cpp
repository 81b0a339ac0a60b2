/*
 * Builds a candy from a shape and three ingredient materials and has it photographed. The overload
 * that takes a name only looks up the shape and passes it on to the other, which dresses a fresh
 * copy and hands it to IconGenerator. The showcase goes through the same path with random names
 * for each of its images.
 */
#include "world/candy/CustomProductIcon.h"

#include "framework/App.h"
#include "framework/Log.h"
#include "framework/random/ListExtensions.h"
#include "framework/scene/ExtendedBehavior.h"
#include "game/definitions/Definitions.h"
#include "game/economy/candy/CustomCandyData.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/Scene.h"
#include "host/widgets/Image.h"
#include "host/widgets/Sprite.h"
#include "world/candy/IconGenerator.h"

namespace grellan {
namespace {

constexpr int IconSize = 200;
constexpr int OutlineWidth = 3;
constexpr std::array ShowcaseShapes{
    "Cake1",   "Cake2",   "Cake3",   "Cake4",   "Chocolate1", "Chocolate2", "Chocolate3", "Chocolate4", "Honey1",
    "Honey2",  "Jam1",    "Jam2",    "Jelly1",  "Jelly2",     "Jelly3",     "Lollipop1",  "Lollipop2",  "Lollipop3",
    "Pastry1", "Pastry2", "Pastry3", "Pastry4", "Pastry5",    "Pralines1",  "Pralines2",  "Pralines3"};

} // namespace

std::shared_ptr<Texture> CustomProductIcon::MakeCustomProductIcon(const std::string& templateName,
                                                                  const std::string& resId1, const std::string& resId2,
                                                                  const std::string& resId3)
{
    auto shape = Scene::FindTemplate("Custom/Prefabs/" + templateName);
    if (!shape) {
        Log::Debug("CustomProductIcon Prefab [" + templateName + "] not found!");
        // An unknown name still gives an icon, with Cake1 as the shape.
        shape = Scene::LoadTemplate("Custom/Prefabs/Cake1");
    }
    return MakeCustomProductIcon(shape, resId1, resId2, resId3);
}

std::shared_ptr<Texture> CustomProductIcon::MakeCustomProductIcon(const Ref<SceneObject>& shape,
                                                                  const std::string& resId1, const std::string& resId2,
                                                                  const std::string& resId3)
{
    const auto candy = Instantiate(shape);
    // The icon camera has to see the copy's layer, so this is set before the picture is taken.
    ExtendedBehavior::SetLayer(*candy, Layer::Named("IconRenderer"));

    const auto renderer = candy->GetComponentInChildren<MeshRenderer>();
    // With 4 slots and a count of 3 the ingredients start at 1, and slot 0 keeps the shape's own
    // material.
    int slot = renderer->SlotCount() - CustomCandyData::IngredientCount;
    for (const std::string& id : {resId1, resId2, resId3}) {
        if (const auto material = AssetStore::Find<Material>("Custom/Materials/" + id))
            renderer->SetMaterial(slot, material);
        else
            Log::Debug("CustomProductIcon Material [" + id + "] not found!");
        // Moves on even when the material is missing, so that the slot keeps what the shape had
        // and later ingredients stay in their own places.
        ++slot;
    }
    // GenerateIcon destroys the copy, so it must not be used after this.
    return IconGenerator::GenerateIcon(candy, IconSize, IconSize, true, OutlineWidth);
}

void CustomProductIcon::GenerateRandomIcons()
{
    if (targetImages.empty())
        return;

    std::vector<std::string> ingredients;
    for (const ResourceDefinition& resource : App::Definitions().GetDefinitions().Resources) {
        if (resource.UsedInCustomProduct)
            ingredients.push_back(resource.Id);
    }
    if (ingredients.empty()) {
        Log::Warning("CustomProductIcon has no ingredients to pick from");
        return;
    }

    // Each pick is independent, so a recipe may hold the same ingredient twice or three times.
    const auto pick = [&] { return ListExtensions::Random(ingredients); };
    for (const auto& image : targetImages) {
        const std::string shape = ListExtensions::Random(ShowcaseShapes);
        const std::array recipe{pick(), pick(), pick()};
        image->SetSprite(std::make_shared<Sprite>(MakeCustomProductIcon(shape, recipe[0], recipe[1], recipe[2])));
    }
}

} // namespace grellan
