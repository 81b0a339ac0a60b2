/*
 * Leads the player from an intro through ingredients and a shape to a named candy. The draft in
 * _candy is filled step by step, with the building on opening, then the ingredients, the shape and
 * the name, and its ToString gives the id that definitions are looked up by. So the steps have to
 * keep their order. Game events announce each choice, and one of them,
 * CustomCandyAllIngredientsReady, starts the shape step after a delay. Confirming stores the id in
 * the building's save and selects the building again.
 */
#include "ui/windows/candy/UIWindowCustomCandy.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/TutorialEvents.h"
#include "framework/scene/TransformExtensions.h"
#include "framework/time/TimeManager.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerUnlockBehaviour.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/economy/buildings/CustomCandyShape.h"
#include "game/save/records/BuildingData.h"
#include "host/core/Lists.h"
#include "host/scene/Scene.h"
#include "host/widgets/RectTransform.h"
#include "ui/windows/factory/UIWindowFactory.h"

namespace grellan {
namespace {

constexpr float UsualHeight = 650;
constexpr float IngredientsHeight = 850;
constexpr float ResizeSeconds = 0.45f;
// Time to watch the pot mix.
constexpr float ShapesDelay = 1.4f;
constexpr float LetGoSeconds = 0.15f;

// The name becomes part of an id, so only what is surely harmless there stays.
std::string CleanName(std::string name)
{
    // "Mint & Co. 2" becomes "Mint  Co 2", with both spaces kept. Letters outside plain ASCII go
    // too, so the result can be empty.
    std::erase_if(name, [](char c) {
        return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-');
    });
    return name;
}

} // namespace

void UIWindowCustomCandy::OnStarted()
{
    ButtonCreate->OnClick.Add(this, &Self::OnCreateClick);
    ButtonCloseFromCreate->OnClick.Add(this, &Self::OnCloseCreateClick);
    ButtonClear->OnClick.Add(this, &Self::OnClearClick);
    ButtonConfirm->OnClick.Add(this, &Self::OnConfirmCandyClick);
    GameEvents::OpenCustomCandy.Add(this, &Self::OnOpenCustomCandy);
    GameEvents::CustomCandyAllIngredientsReady.Add(this, &Self::OnCustomCandyAllIngredientsReady);
}

void UIWindowCustomCandy::BeforeClose()
{
    // Without this, closing during the mixing delay would still open the shapes afterwards.
    App::Time().CancelDelayedCall({this, &Self::OpenShapes});
    GameEvents::CloseCustomCandy();
}

void UIWindowCustomCandy::OnOpenCustomCandy(const std::shared_ptr<BuildingData>& building)
{
    _building = building;
    _candy.Building = building->BuildingDefinition().Id;
    Open();
}

void UIWindowCustomCandy::Reset()
{
    // The building stays, as it is set before the window opens; the shape and the name are
    // overwritten in SelectShape.
    _candy.Ingredients.clear();
    SetBackgroundHeight(UsualHeight);
    MixingNote->SetActive(false);
    WindowIntro->Open();
    for (const auto& panel : {WindowIngredients, WindowConfirm, WindowShape})
        panel->CloseInstant();
}

void UIWindowCustomCandy::SetBackgroundHeight(float height)
{
    // Only the height changes; the present width is passed back in.
    Tween::Resize(ImageSharedBackground, {ImageSharedBackground->SizeDelta().x, height}, ResizeSeconds);
}

void UIWindowCustomCandy::OnCreateClick()
{
    UpdateIngredients();
    WindowIntro->Close();
    WindowIngredients->Open();
    SetBackgroundHeight(IngredientsHeight);
}

void UIWindowCustomCandy::OnCloseCreateClick()
{
    SetBackgroundHeight(UsualHeight);
    WindowIntro->Open();
    WindowIngredients->Close();
    _candy.Ingredients.clear();
    GameEvents::CustomCandyReset();
}

void UIWindowCustomCandy::OnClearClick()
{
    _candy.Ingredients.clear();
    // Rebuilding the list also brings back the slots that were hidden when their ingredients were
    // chosen.
    UpdateIngredients();
    GameEvents::CustomCandyReset();
}

void UIWindowCustomCandy::UpdateIngredients()
{
    auto products = App::PlayerUnlockBehaviour().UnlockedProducts();
    std::erase_if(products, [](const ProductDefinition* product) {
        return !App::Definitions().GetResourceDefinition(product->ProductId).UsedInCustomProduct;
    });
    // Being stable, the sort leaves products of the same level in the order they came in.
    std::ranges::stable_sort(products, {}, &ProductDefinition::LevelFrom);

    TransformExtensions::DestroyChildren(*WrapperIngredients);
    for (const ProductDefinition* product : products) {
        const auto slot = Instantiate(ItemIngredientTemplate, WrapperIngredients);
        slot->Object().SetActive(true);
        slot->SetData(product->ProductId);
        slot->ScrollRect = ScrollRect;
    }
}

void UIWindowCustomCandy::OnIngredientSelected(const Ref<UIProductSlot>& slot)
{
    // Once the draft is full a further drop changes nothing: the slot stays visible and no event
    // is raised.
    if (Count(_candy.Ingredients) == CustomCandyData::IngredientCount)
        return;

    const std::string& id = slot->ProductDefinition().ProductId;
    // Added before the trigger below, whose name holds the new count: the first ingredient gives
    // CustomCandyIngredientsReady1.
    _candy.Ingredients.push_back(id);
    GameEvents::CustomCandyIngredientSelected(id);
    TutorialEvents::TutorialCustomTriggerEvent(fmt::format("CustomCandyIngredientsReady{}", _candy.Ingredients.size()));

    // The icon has no slot to fly back to; the pot shows the real thing instead.
    const auto icon = slot->GiveUpDragContent();
    Tween::Scale(icon, 0, LetGoSeconds).OnComplete({icon, &SceneObject::Destroy});
    // Hidden rather than destroyed, so this slot cannot be used again until UpdateIngredients
    // rebuilds the list.
    slot->Object().SetActive(false);
}

void UIWindowCustomCandy::OnCustomCandyAllIngredientsReady()
{
    WindowIngredients->Close();
    MixingNote->SetActive(true);
    // Built anew each time, since the shapes depend on the building the window was opened for.
    TransformExtensions::DestroyChildren(*WrapperShapes);
    const auto& shapes = CustomCandyShape::AllOf(_candy.Building);
    for (int i = 0; i < Count(shapes); ++i)
        Instantiate(ItemShapeTemplate, WrapperShapes)->SetShape(i, shapes[i]);
    App::Time().DelayedCall({this, &Self::OpenShapes}, ShapesDelay);
}

void UIWindowCustomCandy::OpenShapes()
{
    SetBackgroundHeight(UsualHeight);
    MixingNote->SetActive(false);
    WindowShape->Open();
}

void UIWindowCustomCandy::SelectShape(int index)
{
    WindowShape->Close();
    _candy.Shape = index;
    // Stands in until the player's own name is read in OnConfirmCandyClick.
    _candy.Name = CustomCandyData::DefaultName;
    Definitions& definitions = App::Definitions();
    // Has to come before the lookups below, which ask for the definitions of this candy by its id.
    definitions.RegisterCustomCandy(_candy);

    const std::string id = _candy.ToString();
    FinalRecipeInfo->SetData(definitions.GetProductDefinition(id), definitions.GetResourceDefinition(id));
    TextName->SetText("");
    TextInput->SetText("");
    GameEvents::CustomCandySelected(_building->BuildingSave.DefId, index);
    WindowConfirm->Open();
}

void UIWindowCustomCandy::OnConfirmCandyClick()
{
    // The name is part of the id, so the id is made again from the cleaned name.
    _candy.Name = CleanName(TextName->GetText());
    const std::string id = App::Definitions().GetResourceDefinition(_candy.ToString()).Id;

    std::vector<Price> ingredients;
    // One unit for each pick; an ingredient picked twice would appear as two entries.
    for (const std::string& ingredient : _candy.Ingredients)
        ingredients.push_back({ingredient, 1});
    GameEvents::CustomCandyCreated(_candy.Building, id, ingredients);
    TutorialEvents::TutorialCustomTriggerEvent("CustomCandyCreated");

    // Stored before the recipes are updated, so that a list built from the save can include the
    // new candy.
    _building->BuildingSave.CustomCandies.push_back(id);
    GetWindow<UIWindowFactory>()->UpdateCustomRecipes();
    Close();
    _building->BuildingBehaviour->Select();
}

} // namespace grellan
