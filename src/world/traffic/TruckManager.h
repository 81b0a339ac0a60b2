#pragma once

#include "world/traffic/TruckBehaviour.h"

namespace grellan {

// Sends a truck to whoever's job was delivered, and a car through the town now and then. It is all for show.
class TruckManager : public Component {
    CLASS(TruckManager, Component);

public:
    Ref<TruckPathPoint> DeliveryStartPoint, DeliveryFinishPoint;
    Ref<TruckBehaviour> DeliveryCarTemplate;
    std::vector<Ref<TruckBehaviour>> GenericCarsTemplates;
    std::vector<Ref<TruckPathPoint>> GenericPathStarts;
    float GenericCarCooldownMin = 5;
    float GenericCarCooldownMax = 10;
    FIELDS(DeliveryStartPoint, DeliveryFinishPoint, DeliveryCarTemplate, GenericCarsTemplates, GenericPathStarts,
           GenericCarCooldownMin, GenericCarCooldownMax);

    // The vehicles on the road
    std::vector<Ref<TruckBehaviour>> Trucks;
    float TimeToNextGenericCar = 0;

    void DriveTruckToCharacter(const std::string& characterId);
    void DriveGenericCar();

private:
    void OnStarted() override;
    void Tick() override;
    TruckBehaviour& PutOnRoad(const Ref<TruckBehaviour>& vehicle);
    void RemoveArrivals();
};

} // namespace grellan
