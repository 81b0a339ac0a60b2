#pragma once

#include "host/scene/Component.h"

namespace grellan {

struct BuildingData;

// Shows what grows on a field, or waits there to be harvested.
class FieldBehaviour : public Component {
    CLASS(FieldBehaviour, Component);

public:
    Ref<SceneObject> NormalVisual, ReadyToHarvestVisual;
    // Each is named by a product id and "_Field_Plant" or "_Field_Harvest".
    std::vector<Ref<SceneObject>> crops;
    FIELDS(NormalVisual, ReadyToHarvestVisual, crops);

    std::shared_ptr<grellan::BuildingData> BuildingData;
    std::string ShownCrop = "N/A";

private:
    void Tick() override;
    void Show(std::string_view product, std::string_view look);
    void PublishName(const std::string& name);
};

} // namespace grellan
