/*
 * Puts vehicles on the road, tracks them in Trucks and takes them off again. A completed job sends
 * a delivery truck to its character, while a timer in Tick sends generic cars from random starts
 * at random intervals.
 */
#include "world/traffic/TruckManager.h"

#include "framework/GameEvents.h"
#include "framework/random/ListExtensions.h"
#include "game/economy/jobs/CityCharacter.h"
#include "host/core/Clock.h"

namespace grellan {

void TruckManager::DriveTruckToCharacter(const std::string& characterId)
{
    PutOnRoad(DeliveryCarTemplate).Setup(DeliveryStartPoint, characterId, this);
}

void TruckManager::DriveGenericCar()
{
    TruckBehaviour& car = PutOnRoad(ListExtensions::Random(GenericCarsTemplates));
    car.GenericSetup(ListExtensions::Random(GenericPathStarts), this);
    // Generic cars pass the waypoints without their pauses.
    car.WaitOnPoints = false;
}

void TruckManager::OnStarted()
{
    GameEvents::CharacterJobCompleted.Add(
        this, [this](const Ref<CityCharacter>& character, const auto&) { DriveTruckToCharacter(character->Id); });
}

void TruckManager::Tick()
{
    RemoveArrivals();
    TimeToNextGenericCar -= Clock::DeltaTime();
    if (TimeToNextGenericCar > 0)
        return;
    DriveGenericCar();
    TimeToNextGenericCar = Random::Range(GenericCarCooldownMin, GenericCarCooldownMax);
}

// The vehicle joins Trucks before it is set up, so the caller has to do that before the next
// RemoveArrivals, which reads through PointNow.
TruckBehaviour& TruckManager::PutOnRoad(const Ref<TruckBehaviour>& vehicle)
{
    return *Trucks.emplace_back(Instantiate(vehicle, &Object()));
}

void TruckManager::RemoveArrivals()
{
    for (const auto& vehicle : Trucks) {
        // The finish removes a vehicle even if the road goes on from there, and so does a dead
        // end.
        if (vehicle->PointNow == DeliveryFinishPoint || vehicle->PointNow->nextPathPoints.empty())
            vehicle->Object().Destroy();
    }
    // Erasing waits until the loop is over, because it would invalidate the loop's iterators.
    std::erase_if(Trucks, [](const auto& vehicle) { return vehicle->Object().IsDoomed(); });
}

} // namespace grellan
