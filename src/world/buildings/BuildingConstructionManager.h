#pragma once

#include "world/buildings/BuildingPresent.h"

namespace grellan {

// Wraps every building whose construction takes a while in a present.
class BuildingConstructionManager : public VostrelBehaviour {
    CLASS(BuildingConstructionManager, VostrelBehaviour);

public:
    std::vector<Ref<BuildingPresent>> PresentTemplates;
    FIELDS(PresentTemplates);

private:
    void RegisterEvents() override;
    void ShowPresentOverBuilding(const Ref<BuildingBehaviour>& buildingBehaviour);
};

} // namespace grellan
