/*
 * Lets a tap on this object select a building that stands elsewhere. Loading looks that building
 * up, and Select checks the product lock, raises the selection events and moves the camera here.
 * The colliders and the bubble change through the BuildingSelected and BuildingDeselected
 * handlers, so they follow the game's events rather than the tap.
 */
#include "world/landmarks/BuildingProxy.h"

#include "framework/GameEvents.h"
#include "framework/TutorialEvents.h"
#include "framework/tweens/SimpleAnimation.h"
#include "game/definitions/Constants.h"
#include "game/economy/buildings/BuildingBehaviour.h"

namespace grellan {

namespace {

constexpr char SelectEffectClick[] = "OnClick";
constexpr char SelectEffectClose[] = "OnClose";
constexpr float CameraMoveDuration = 5;

} // namespace

void BuildingProxy::RegisterEvents()
{
    GameEvents::BuildingSelected.Add(this, &Self::BuildingSelected);
    GameEvents::BuildingDeselected.Add(this, &Self::BuildingDeselected);
}

void BuildingProxy::OnLoadingCompleted()
{
    // With no such building the reference stays null, and a tap then only bumps or reports the
    // lock.
    if (const auto building = GameEvents::GetFirstBuildingById(Building))
        _buildingBehaviour = building->BuildingBehaviour;
    BuildingDeselected();
}

void BuildingProxy::Select()
{
    SimpleAnimation::Bump(*this);
    if (!GameEvents::IsProductUnlocked(ProductId))
        return GameEvents::LockedFeatureClicked(ProductId, Object().Position());
    if (!_buildingBehaviour)
        return;
    // Must be set before the event: this proxy's own handler for it ignores selections made while
    // the flag is down.
    _isSelected = true;
    GameEvents::BuildingSelected(_buildingBehaviour);
    GameEvents::ProxyBuildingSelected(_buildingBehaviour);
    TutorialEvents::CameraMove({.Position = Object().Position(), .Duration = CameraMoveDuration});
    if (SelectEffect)
        SelectEffect->SetTrigger(SelectEffectClick);
}

void BuildingProxy::BuildingSelected(const Ref<BuildingBehaviour>& building)
{
    if (_isSelected && building->Save().DefId == Constants::BucketStand)
        ShowSelected(true);
}

void BuildingProxy::BuildingDeselected()
{
    _isSelected = false;
    ShowSelected(false);
    if (SelectEffect)
        SelectEffect->SetTrigger(SelectEffectClose);
}

void BuildingProxy::ShowSelected(bool selected)
{
    ClickCollider->Object().SetActive(!selected);
    TriggerCollider->Object().SetActive(selected);
    InfoBubble->Object().SetActive(selected);
}

} // namespace grellan
