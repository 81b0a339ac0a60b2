/*
 * Covers a building under construction. SetData links and sizes the box, LateTick keeps it on the
 * building, and the claim starts the outro and shows the building again. The events can concern
 * other buildings, so each handler first compares the building with its own.
 */
#include "world/buildings/BuildingPresent.h"

#include "framework/GameEvents.h"
#include "framework/tweens/SimpleAnimation.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/economy/buildings/BuildingBehaviourData.h"
#include "host/animation/Animator.h"
#include "host/tween/Tween.h"

namespace grellan {

namespace {

constexpr float Wrapping = 1;
constexpr float OutroSeconds = 2;

} // namespace

void BuildingPresent::RegisterEvents()
{
    GameEvents::BuildingSelected.Add(this, &Self::BuildingSelected);
    GameEvents::BuildingConstructionClaimed.Add(this, &Self::BuildingConstructionClaimed);
}

void BuildingPresent::SetData(const Ref<BuildingBehaviour>& buildingBehaviour)
{
    _buildingBehaviour = buildingBehaviour;
    // A WorldSize of 4 along an axis gives a scale of 5.
    Object().SetLocalScale(buildingBehaviour->GetComponent<BuildingBehaviourData>()->WorldSize + Wrapping);
}

// A building can be moved, or sold, while it is still wrapped.
void BuildingPresent::LateTick()
{
    if (!_buildingBehaviour)
        return Object().Destroy();
    Object().SetPosition(_buildingBehaviour->Object().Position());
    Object().SetRotation(_buildingBehaviour->Object().Rotation());
}

void BuildingPresent::BuildingSelected(const Ref<BuildingBehaviour>& building)
{
    if (building == _buildingBehaviour)
        SimpleAnimation::Bump(*this);
}

void BuildingPresent::BuildingConstructionClaimed(const std::shared_ptr<BuildingData>& buildingData)
{
    if (!_buildingBehaviour || _buildingBehaviour->BuildingData != buildingData)
        return;
    // Comes before the outro, so that a bump still running does not go on beneath it.
    Tween::KillAll(Object());
    Play("Outro");
    // The box stays 2 more seconds for its outro, while the building already shows.
    Tween::After(OutroSeconds, {&Object(), &SceneObject::Destroy});
    _buildingBehaviour->ShowBuilding();
}

void BuildingPresent::Play(const std::string& state)
{
    // A template without an animator just skips its animations.
    if (const auto animator = GetComponentInChildren<Animator>())
        animator->Play(state);
}

} // namespace grellan
