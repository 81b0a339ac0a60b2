/*
 * Runs the confirm, cancel, rotate and sell buttons for the building in hand. Grid events bring in
 * a model and its definition; while the model is null no placement is under way, and the ticks,
 * Show and the button handlers do nothing. The buttons settle nothing themselves but raise events,
 * one kind for a new building and another for one that already stood. The class also listens to
 * some of the events it raises, and that is how a cancel clears its own state.
 */
#include "ui/windows/building/UIBuildingPlacedButtons.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/Constants.h"
#include "game/definitions/rows/BuildingDefinition.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/buildings/BuildingBehaviourData.h"
#include "game/save/records/BuildingData.h"
#include "host/tween/Tween.h"
#include "world/grid/GridHelper.h"
#include "world/placement/BuildingDrag.h"

namespace grellan {

namespace {

constexpr float HiddenScale = 0.001f;
constexpr float ScaleSeconds = 0.2f;
constexpr float RoofClearance = 120;
constexpr float QuarterTurn = 90;
constexpr float TurnSeconds = 0.2f;

} // namespace

void UIBuildingPlacedButtons::OnCreated()
{
    Base::OnCreated();
    Ok->OnClick.Add(this, &Self::OnOk);
    Cancel->OnClick.Add(this, &Self::OnCancel);
    Rotate->OnClick.Add(this, &Self::OnRotate);
    Sell->OnClick.Add(this, &Self::OnSell);
    HideInstant();
}

void UIBuildingPlacedButtons::RegisterEvents()
{
    GameEvents::BuildingPlacedOnGrid.Add(this, &Self::BuildingPlacedOnGrid);
    GameEvents::BuildingMoveStarted.Add(this, &Self::Hide);
    GameEvents::BuildingMoveFinished.Add(this, &Self::BuildingMoveFinished);
    GameEvents::BuildingRemovedFromGrid.Add(this, &Self::EndPlacement);
    GameEvents::BuildingMoveCanceled.Add(this, &Self::EndPlacement);
    // Dragging the camera hides the buttons but keeps the model, so Show can bring them back at
    // the building's new place on the screen.
    GameEvents::CameraDragStarted.Add(this, &Self::Hide);
    GameEvents::CameraDragEnded.Add(this, &Self::Show);
}

void UIBuildingPlacedButtons::Tick()
{
    // Asked anew each tick, because both the money and the validity of the spot can change while
    // the buttons are up.
    if (_buildingBehaviourData)
        Ok->SetInteractable(CanConfirm());
}

void UIBuildingPlacedButtons::BuildingPlacedOnGrid(Model model, const BuildingDefinition& definition)
{
    _buildingBehaviourData = model;
    _definition = &definition;
    Show();
}

void UIBuildingPlacedButtons::BuildingMoveFinished(Model model)
{
    _buildingBehaviourData = model;
    // A model without a building keeps the definition that BuildingPlacedOnGrid stored.
    if (const auto building = model->Building())
        _definition = &building->BuildingDefinition();
    // A move that ends on an invalid spot counts as a cancel. OnCancel reads the model stored
    // above, so that has to be set first.
    if (model->PlaceOnGridValid)
        Show();
    else
        OnCancel();
}

// Unlike Hide alone, this forgets the model, so the end of a camera drag does not bring the
// buttons back. The definition stays, because OnOk still needs it afterwards.
void UIBuildingPlacedButtons::EndPlacement()
{
    Hide();
    _buildingBehaviourData = {};
}

void UIBuildingPlacedButtons::Show()
{
    if (!_buildingBehaviourData)
        return;
    // A shrink left over from Hide would otherwise end in HideInstant and switch the panel off
    // again.
    Tween::KillAll(Object());
    Object().SetActive(true);
    Object().SetLocalScale(HiddenScale);
    Tween::Scale(Object(), 1, ScaleSeconds);
    MoveOverBuilding();
    ShowTerms();
}

void UIBuildingPlacedButtons::Hide()
{
    Tween::KillAll(Object());
    Tween::Scale(Object(), HiddenScale, ScaleSeconds).OnComplete({this, &Self::HideInstant});
}

// Below it, or else above it; but never off the screen, since they are the only way out of a placement.
void UIBuildingPlacedButtons::MoveOverBuilding()
{
    Vec2 wanted = WorldPositionToCanvasAnchoredPosition(_buildingBehaviourData->Object().Position());
    const Rect screen = CanvasRectTransform().GetRect();
    const Rect own = GetRectTransform().GetRect();
    // If the panel's lower edge falls below the screen, it goes above the building. With a panel
    // from -100 to 0, a screen bottom of -500 and a wanted y of -450, the edge would be at -550,
    // so y becomes -450 + 100 + 120 = -230.
    if (wanted.y + own.min.y < screen.min.y)
        wanted.y += own.Height() + RoofClearance;
    // Taking the panel's own edges off the screen's keeps the whole panel inside, not just its
    // pivot. If it is larger than the screen, the upper bound wins, being applied last.
    GetRectTransform().SetAnchoredPosition(glm::min(glm::max(wanted, screen.min - own.min), screen.max - own.max));
}

void UIBuildingPlacedButtons::ShowTerms()
{
    const bool isNew = _buildingBehaviourData->IsNewBuilding;
    // Only a new building has a price to show, and front() below needs a list that is not empty.
    const bool hasPrice = isNew && !_definition->Cost.Prices().empty();
    Bg->SetActive(hasPrice);
    Price->Object().SetActive(hasPrice);
    if (hasPrice)
        Price->SetData(_definition->Cost.Prices().front());
    // Only a decoration that already stood can be sold; a new one can just be canceled.
    Sell->Object().SetActive(!isNew && _definition->UiList == Constants::CategoryDecoration);
    Ok->SetInteractable(CanConfirm());
}

bool UIBuildingPlacedButtons::CanConfirm() const
{
    // Moving a building that already stood costs nothing, so only the spot matters then.
    const bool isPaid = !_buildingBehaviourData->IsNewBuilding;
    return _buildingBehaviourData->PlaceOnGridValid &&
           (isPaid || App::Resources().HasPriceListAmount(_definition->Cost));
}

void UIBuildingPlacedButtons::OnOk()
{
    // A copy of the reference, since EndPlacement empties the member before the events below are
    // raised.
    const auto model = _buildingBehaviourData;
    if (!model)
        return;
    // A turn that is still under way may end on somebody else's tiles.
    Tween::CompleteAll(model->Object());
    // Checked only now, because finishing the turn snaps the model to the grid and validates its
    // position again.
    if (!CanConfirm())
        return;
    // Ended before the events go out, so a placement that a listener starts in response is not
    // wiped out afterwards.
    EndPlacement();
    if (model->IsNewBuilding)
        GameEvents::BuildingConfirmed(model, *_definition);
    else
        GameEvents::BuildingMoveConfirmed(model);
}

// Does not end the placement directly: both events below are bound to EndPlacement in
// RegisterEvents.
void UIBuildingPlacedButtons::OnCancel()
{
    const auto model = _buildingBehaviourData;
    if (!model)
        return;
    Tween::CompleteAll(model->Object());
    if (model->IsNewBuilding)
        GameEvents::BuildingRemovedFromGrid(model);
    else
        GameEvents::BuildingMoveCanceled(model);
}

void UIBuildingPlacedButtons::OnRotate()
{
    if (!_buildingBehaviourData)
        return;
    SceneObject& model = _buildingBehaviourData->Object();
    // Ends a turn still under way, so that quick clicks add up to whole quarter turns.
    Tween::CompleteAll(model);
    // Rounding keeps small errors from building up: 89.6 degrees gives round(0.996 + 1) * 90 =
    // 180.
    const float yaw = std::round(model.EulerAngles().y / QuarterTurn + 1) * QuarterTurn;
    Tween::Rotate(model, {0, yaw, 0}, TurnSeconds).OnComplete({this, &Self::FinishTurn});
}

void UIBuildingPlacedButtons::FinishTurn()
{
    // The placement may have ended while the model was turning.
    if (!_buildingBehaviourData)
        return;
    SceneObject& model = _buildingBehaviourData->Object();
    // A footprint that is not square covers other tiles after a quarter turn, so the model is
    // snapped again before the spot is validated.
    model.SetPosition(GridHelper::SnapBuildingModelToGrid(*_buildingBehaviourData, model.Position()));
    App::Get<BuildingDrag>().ValidatePosition();
}

void UIBuildingPlacedButtons::OnSell()
{
    if (!_buildingBehaviourData)
        return;
    // The model is kept, since the sale is not settled: the sell window raises
    // BuildingMoveCanceled when it is confirmed, or BuildingMoveFinished when it is closed.
    Hide();
    GameEvents::ShowSellBuilding(*_definition, _buildingBehaviourData);
}

} // namespace grellan
