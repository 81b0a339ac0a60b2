/*
 * Answers the request for a present by hiding the building and spawning a random template at its
 * saved pose. Only a construction that has just begun gets the intro.
 */
#include "world/buildings/BuildingConstructionManager.h"

#include "framework/GameEvents.h"
#include "framework/random/ListExtensions.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "host/scene/Scene.h"

namespace grellan {

namespace {

constexpr float LongestUnwrappedSeconds = 1;
// An older construction comes from the save, and its present has long since arrived.
constexpr float IntroWithinSeconds = 2;

} // namespace

void BuildingConstructionManager::RegisterEvents()
{
    GameEvents::ShowPresentOverBuilding.Add(this, &Self::ShowPresentOverBuilding);
}

void BuildingConstructionManager::ShowPresentOverBuilding(const Ref<BuildingBehaviour>& buildingBehaviour)
{
    // A build of exactly 1 second stays unwrapped, while one of 1.5 seconds is wrapped.
    if (buildingBehaviour->Definition().BuildDuration <= LongestUnwrappedSeconds)
        return;
    buildingBehaviour->HideBuilding();
    const BuildingSave& save = buildingBehaviour->Save();
    const auto present = Instantiate(ListExtensions::Random(PresentTemplates), {}, Pose{save.Position, save.Rotation});
    // Must precede the first LateTick, in which a present without a building destroys itself.
    present->SetData(buildingBehaviour);
    if (save.BuildTask->RunTime() < IntroWithinSeconds)
        present->StartIntroAnimation();
}

} // namespace grellan
