#include "ui/windows/building/BuildingWindowClasses.h"

#include "host/data/ClassRegistry.h"
#include "ui/windows/building/UIWorldBuildingConstruction.h"

namespace grellan {

void RegisterBuildingWindowClasses()
{
    ClassRegistry::Add<UIItemConstruction, UIWorldBuildingConstruction>();
}

} // namespace grellan
