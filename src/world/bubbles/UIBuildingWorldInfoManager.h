/*
 * Declares the owner of the building bubbles, which ties each building to its bubble through a map
 * and keeps the two in step by listening to building events.
 */
#pragma once

#include "world/bubbles/UIBuildingWorldInfo.h"
#include "world/bubbles/UIMinionLairWorldInfo.h"

#include <unordered_map>

namespace grellan {

// A forward declaration is enough here, as the handlers pass the data by shared pointer.
struct BuildingData;

// Keeps a bubble for every building, and tells it when its building is selected.
class UIBuildingWorldInfoManager : public VostrelBehaviour {
    CLASS(UIBuildingWorldInfoManager, VostrelBehaviour);

public:
    Ref<UIBuildingWorldInfo> UIBuildingWorldInfoTemplate;
    Ref<UIMinionLairWorldInfo> MinionLairWorldInfoTemplate;
    FIELDS(UIBuildingWorldInfoTemplate, MinionLairWorldInfoTemplate);

    void RefreshBuildingInfo(const Ref<BuildingBehaviour>& buildingBehaviour);
    // Creates the bubble on first use, whereas FindInfo never creates one and may return null.
    Ref<UIBuildingWorldInfo> GetOrAddInfo(const Ref<BuildingBehaviour>& buildingBehaviour);

private:
    using Building = const std::shared_ptr<BuildingData>&;

    void RegisterEvents() override;

    void BuildingCreated(Building buildingData);
    void BuildingDestroyed(Building buildingData);
    void BuildingSelected(const Ref<BuildingBehaviour>& buildingBehaviour);
    void BuildingDeselected(Building buildingData);
    Ref<UIBuildingWorldInfo> FindInfo(Building buildingData) const;

    // Keys are plain pointers used for identity; they do not keep a building alive, so
    // BuildingDestroyed has to erase them.
    std::unordered_map<const BuildingBehaviour*, Ref<UIBuildingWorldInfo>> _buildingWorldInfos;
};

} // namespace grellan
