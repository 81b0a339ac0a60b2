/*
 * Keeps the saved buildings and their scene objects in step, and carries out the placing and
 * moving of models. At the start each saved record is checked, repaired and given a model. A new
 * building is first a bare model under ContainerConstruction, and is paid for and created when
 * confirmed. A move changes the record only on confirmation; a cancelled one slides back. Placing
 * and moving share one overlay: AddOverlayModel gives it a target, each way of ending releases it,
 * and CancelPlacement asks it what is in hand.
 */
#include "game/economy/buildings/BuildingManager.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/Definitions.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/economy/buildings/BuildingBehaviourData.h"
#include "game/save/SaveData.h"
#include "host/core/Clock.h"
#include "host/scene/Scene.h"
#include "host/tween/Tween.h"
#include "world/grid/GridHelper.h"
#include "world/grid/GridManager.h"
#include "world/placement/BuildingOverlay.h"

namespace grellan {

namespace {

constexpr float MoveBackSeconds = 0.3f;

Ref<SceneObject> InstantiateModel(const BuildingDefinition& definition, const Ref<SceneObject>& parent)
{
    const auto model = Instantiate(Scene::LoadTemplate(definition.TemplatePathFull), parent);
    model->SetName(definition.Id);
    return model;
}

// A row that is gone stops the start, rather than failing later in the middle of a claim.
void RequireRows(const BuildingData& building)
{
    building.BuildingDefinition();
    const BuildingSave& save = building.BuildingSave;
    for (const auto* products : {&save.Queue, &save.Shelf}) {
        for (const auto& product : *products)
            product->ProductDefinition();
    }
    for (const auto& slot : save.Production) {
        // An empty slot has no product whose row could be looked up.
        if (!slot->Empty)
            slot->Product.ProductDefinition();
    }
    for (const std::string& candy : save.CustomCandies)
        App::Definitions().GetProductDefinition(candy);
}

// Every building of a kind is built with its slots, and a damaged file that lost some would leave it unable to work.
void RestoreSlots(BuildingData& building)
{
    auto& slots = building.BuildingSave.Production;
    // With 3 ProductionSlots and 1 saved, two empty ones are added; surplus slots are kept.
    while (std::ssize(slots) < building.BuildingDefinition().ProductionSlots)
        slots.push_back(std::make_shared<Production>());
}

// Levels run from 0 to the last upgrade; any other comes from a damaged file, and would overflow what is counted from
// it.
void KeepLevelInRange(BuildingData& building)
{
    int& level = building.BuildingSave.Level;
    // With a last level of 4, a saved 9 becomes 4 and -1 becomes 0. clamp needs an upper bound
    // that is not below 0.
    level = std::clamp(level, 0, building.MaxUpgradeLevel());
}

} // namespace

BuildingManager& App::BuildingManager()
{
    return Get<grellan::BuildingManager>();
}

// Ahead of the grid, which marks a moved building's cells from the pose stored here.
void BuildingManager::OnCreated()
{
    Base::OnCreated();
    GameEvents::BuildingMoveConfirmed.Add(this, &Self::BuildingMoveConfirmed);
}

void BuildingManager::Initialize(CompletionCallback onComplete, FailureCallback)
{
    GameEvents::BuildingDestroyed.Add(this, &Self::OnBuildingDestroyed);
    GameEvents::BuildingRemovedFromGrid.Add(this, &Self::OnBuildingRemovedFromGrid);
    GameEvents::BuildingMoveStarted.Add(this, &Self::OnBuildingMoveStart);
    GameEvents::BuildingMoveCanceled.Add(this, &Self::BuildingMoveCanceled);
    GameEvents::BuildingConfirmed.Add(this, &Self::OnBuildingConfirmed);
    GameEvents::GetFirstBuildingById.Provide(this, &Self::GetFirstBuildingById);
    LoadBuildingsFromSave();
    onComplete();
}

void BuildingManager::LoadBuildingsFromSave()
{
    for (const auto& building : Buildings()) {
        // The order matters: SetData walks the slots and takes production up again, so the record
        // must be checked and completed before its model is made.
        RequireRows(*building);
        RestoreSlots(*building);
        KeepLevelInRange(*building);
        InstantiateBuildingTemplate(building);
    }
}

void BuildingManager::InstantiateBuildingTemplate(const std::shared_ptr<BuildingData>& buildingData)
{
    const auto model = InstantiateModel(buildingData->BuildingDefinition(), Container);
    // SetData runs before the event, so that listeners get a record already linked to its
    // behaviour.
    model->AddComponent<BuildingBehaviour>()->SetData(buildingData);
    GameEvents::BuildingCreated(buildingData);
}

void BuildingManager::CreateBuilding(const std::shared_ptr<BuildingData>& buildingData)
{
    InstantiateBuildingTemplate(buildingData);
    // Only new records are added here, as the loaded ones are in the list already.
    Buildings().push_back(buildingData);
}

void BuildingManager::OnBuildingDestroyed(const std::shared_ptr<BuildingData>& buildingData)
{
    // The copy keeps the value to compare steady even if the argument refers to an element of this
    // same list, which erase shifts about.
    std::erase(Buildings(), std::shared_ptr(buildingData));
}

BuildingManager::BuildingList& BuildingManager::Buildings() const
{
    return App::CurrentSaveData().Buildings;
}

std::shared_ptr<BuildingData> BuildingManager::GetFirstBuildingById(const std::string& buildingId) const
{
    const BuildingList found = GetBuildingsById(buildingId);
    return found.empty() ? nullptr : found.front();
}

BuildingManager::BuildingList BuildingManager::GetBuildingsById(const std::string& buildingId) const
{
    BuildingList found;
    std::ranges::copy_if(Buildings(), std::back_inserter(found),
                         [&](const auto& building) { return building->BuildingSave.DefId == buildingId; });
    return found;
}

bool BuildingManager::IsAnyBuildingProducting() const
{
    return std::ranges::any_of(Buildings(), &BuildingData::IsProducing);
}

DateTime BuildingManager::GetLatestBuildingProductionEndDateTime() const
{
    // Buildings work side by side, so the longest duration counts: 30, 90 and 0 seconds give now
    // plus 90. With no buildings the result is now.
    float longest = 0;
    for (const auto& building : Buildings())
        longest = std::max(longest, building->GetProductionDuration());
    return Clock::Now().AddSeconds(longest);
}

void BuildingManager::PlaceBuildingOnGrid(const BuildingDefinition& definition)
{
    // Must come before the new model is made, since ending the placement of a new building
    // destroys the children of ContainerConstruction.
    CancelPlacement();
    const auto model = InstantiateModel(definition, ContainerConstruction)->GetComponent<BuildingBehaviourData>();
    DraggingBuildingBehaviourData = model;

    auto tile = App::GridManager().GetTileInCenterOfScreen();
    if (!tile)
        tile = App::GridManager().GetFreeGridTileNearCenterOfScreen();
    // If no tile is found either way, the model keeps the pose it was instantiated with.
    if (tile) {
        model->Object().SetRotation(NoRotation);
        model->Object().SetPosition(GridHelper::SnapBuildingModelToGrid(*model, tile->Object().Position()) +
                                    BuildingOffset);
    }
    AddOverlayModel(model);
    GameEvents::BuildingPlacedOnGrid(model, definition);
}

// The build list can come back while something is still in hand, as it does after a level-up.
void BuildingManager::CancelPlacement()
{
    const auto inHand = _draggingBuildingModelOverlay ? _draggingBuildingModelOverlay->Target() : nullptr;
    if (!inHand)
        return;
    // Ended through the events, so that other listeners hear of it too. A new model is thrown
    // away, while a standing building goes back to its place.
    if (inHand->IsNewBuilding)
        GameEvents::BuildingRemovedFromGrid(inHand);
    else
        GameEvents::BuildingMoveCanceled(inHand);
}

void BuildingManager::OnBuildingConfirmed(Model model, const BuildingDefinition& definition)
{
    // The cost is taken only on confirmation. If it cannot be paid nothing is built, yet the
    // placement still ends.
    if (App::Resources().HasPriceListAmount(definition.Cost)) {
        App::Resources().PriceListRemove(definition.Cost, definition.Id, 0, "building_construction");
        BuildingData::CreateNewBuilding(definition, model->Object().Position(), model->Object().Rotation());
    }
    // Comes after CreateNewBuilding, which is given the pose of the model destroyed here.
    OnBuildingRemovedFromGrid();
}

void BuildingManager::OnBuildingRemovedFromGrid()
{
    ReleaseOverlay();
    for (const auto& child : ContainerConstruction->Children())
        child->Destroy();
}

void BuildingManager::BuildingMoveConfirmed(Model model)
{
    ReleaseOverlay();
    // A model without a record has nowhere to store its pose, so it is passed over.
    if (const auto building = model->Building()) {
        building->BuildingSave.Position = model->Object().Position();
        building->BuildingSave.Rotation = model->Object().Rotation();
    }
}

void BuildingManager::BuildingMoveCanceled(Model model)
{
    ReleaseOverlay();
    if (const auto building = model->Building()) {
        // Captures the Ref by value, because the steps run after this call has returned and its
        // reference parameter is gone.
        const auto bringBubblesAlong = [model] { GameEvents::BuildingMoving(model); };
        Tween::Move(model->Object(), model->DefaultPositionBeforeMoveAround, MoveBackSeconds)
            .OnStep({this, bringBubblesAlong});
        Tween::Rotate(model->Object(), ToEuler(building->BuildingSave.Rotation), MoveBackSeconds);
    }
}

void BuildingManager::AddOverlayModel(Model model)
{
    // The previous target is let go first, as the manager keeps track of just one overlay.
    ReleaseOverlay();
    const auto overlay = Instantiate(Ref(&model->Object()), ContainerConstruction)->AddComponent<BuildingOverlay>();
    overlay->SetTarget(model);
    _draggingBuildingModelOverlay = model->Overlay = overlay;
}

void BuildingManager::ReleaseOverlay()
{
    if (_draggingBuildingModelOverlay)
        _draggingBuildingModelOverlay->RemoveTarget();
}

} // namespace grellan
