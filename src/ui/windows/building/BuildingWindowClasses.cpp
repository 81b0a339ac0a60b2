/*
 * Registers the building windows and their parts with the class registry. UIItemConstruction needs
 * no include of its own, since the header of UIWorldBuildingConstruction brings it in.
 */
#include "ui/windows/building/BuildingWindowClasses.h"

#include "host/data/ClassRegistry.h"
#include "ui/windows/building/UIBuildingPlacedButtons.h"
#include "ui/windows/building/UIWindowObjectName.h"
#include "ui/windows/building/UIWindowSellBuilding.h"
#include "ui/windows/building/UIWorldBuildingConstruction.h"

namespace grellan {

void RegisterBuildingWindowClasses()
{
    ClassRegistry::Add<UIBuildingPlacedButtons, UIWindowObjectName, UIWindowSellBuilding>();
    ClassRegistry::Add<UIItemConstruction, UIWorldBuildingConstruction>();
}

} // namespace grellan
