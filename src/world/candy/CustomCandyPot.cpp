/*
 * Plays the candy scene by answering game events. Opening clears the stage and moves the camera to
 * it; each selected ingredient then fills the next free slot, and the last one announces that all
 * are ready and starts the mix after a short delay. The selected candy is finally dressed in the
 * materials of the chosen ingredients. The list of ingredients ties these steps together: its
 * length gives the next slot, and its order gives the order of the materials.
 */
#include "world/candy/CustomCandyPot.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/scene/TransformExtensions.h"
#include "framework/time/TimeManager.h"
#include "game/definitions/Definitions.h"
#include "game/economy/buildings/CustomCandyShape.h"
#include "game/economy/candy/CustomCandyData.h"
#include "host/animation/Animator.h"
#include "host/core/Lists.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/Scene.h"

namespace grellan {
namespace {

constexpr char Exit[] = "Exit";
constexpr float ExitSeconds = 1;
constexpr float MixDelay = 0.5f;

} // namespace

void CustomCandyPot::OnStarted()
{
    GameEvents::OpenCustomCandy.Add(this, &Self::FocusHere);
    GameEvents::CloseCustomCandy.Add(this, &Self::UnfocusHere);
    GameEvents::CustomCandyIngredientSelected.Add(this, &Self::CustomCandyIngredientSelected);
    GameEvents::CustomCandySelected.Add(this, &Self::OnCustomCandySelected);
    GameEvents::CustomCandyReset.Add(this, &Self::OnReset);

    // The pot's animator has to come first, because SelectIngredient finds that of slot n at n +
    // 1.
    _animators = {GetComponent<Animator>()};
    for (const auto& slot : ProductWrapper)
        _animators.push_back(slot->GetComponent<Animator>());
    TransformExtensions::DestroyChildren(*FinishedProductWrapper);
    Object().SetActive(false);
}

void CustomCandyPot::FocusHere()
{
    Reset(true);
    GameEvents::FocusCameraToPosition(CameraPosition);
}

void CustomCandyPot::UnfocusHere()
{
    for (const auto& animator : _animators)
        animator->Play("Off");
    GameEvents::UnfocusFocusedCamera();
    Object().SetActive(false);
}

void CustomCandyPot::Reset(bool instant)
{
    if (instant)
        DestroyIngredients();
    Object().SetActive(true);
    for (const auto& animator : _animators)
        animator->Play(Exit);
    // A mix still waiting from the last recipe would otherwise run on the emptied pot.
    App::Time().CancelDelayedCall({this, &Self::StartMix});
    // The ingredients stay for a second so that the exit animation has something to show. An
    // instant reset has destroyed them already.
    App::Time().DelayedCall({this, &Self::DestroyIngredients}, ExitSeconds);
    _ingredients.clear();
}

void CustomCandyPot::DestroyIngredients()
{
    for (const auto& slot : ProductWrapper)
        TransformExtensions::DestroyChildren(*slot);
    TransformExtensions::DestroyChildren(*FinishedProductWrapper);
}

void CustomCandyPot::CustomCandyIngredientSelected(const std::string& ingredient)
{
    // The cleanup left waiting by Reset would otherwise destroy the ingredient dropped in now.
    App::Time().CancelDelayedCall({this, &Self::DestroyIngredients}, true);
    // Selections beyond the last slot are ignored.
    if (Count(_ingredients) < CustomCandyData::IngredientCount)
        SelectIngredient(Count(_ingredients), ingredient);
}

void CustomCandyPot::SelectIngredient(int slot, const std::string& ingredient)
{
    _ingredients.push_back(ingredient);
    const auto& wrapper = ProductWrapper.at(slot);
    TransformExtensions::DestroyChildren(*wrapper);
    Instantiate(Scene::LoadTemplate(App::Definitions().GetResourceDefinition(ingredient).CustomProductObject), wrapper);
    _animators[slot + 1]->SetTrigger("Intro");

    if (Count(_ingredients) == CustomCandyData::IngredientCount) {
        GameEvents::CustomCandyAllIngredientsReady();
        App::Time().DelayedCall({this, &Self::StartMix}, MixDelay);
    }
}

void CustomCandyPot::StartMix()
{
    for (const auto& animator : _animators)
        animator->SetTrigger("Mix");
}

void CustomCandyPot::OnCustomCandySelected(const std::string& building, int shape)
{
    TransformExtensions::DestroyChildren(*FinishedProductWrapper);
    const auto candy = Instantiate(CustomCandyShape::Of(building, shape).ShapeTemplate, FinishedProductWrapper);

    const auto renderer = candy->GetComponentInChildren<MeshRenderer>();
    // Ingredients take the last material slots of the shape and leave those before them alone.
    // With 5 slots and an IngredientCount of 3, they go to 2, 3 and 4.
    int slot = renderer->SlotCount() - CustomCandyData::IngredientCount;
    for (const std::string& ingredient : _ingredients) {
        const std::string& path = App::Definitions().GetResourceDefinition(ingredient).CustomProductMaterial;
        renderer->SetMaterial(slot++, AssetStore::Load<Material>(path));
    }
    for (const auto& animator : _animators)
        animator->SetTrigger(Exit);
}

} // namespace grellan
