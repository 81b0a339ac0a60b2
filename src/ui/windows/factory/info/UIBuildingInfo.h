#pragma once

#include "framework/scene/VostrelUIBehaviour.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "ui/widgets/prices/UIPriceList.h"

namespace grellan {

struct BuildingDefinition;

// A building's name and price beside its turning model.
class UIBuildingInfo : public VostrelUIBehaviour {
    CLASS(UIBuildingInfo, VostrelUIBehaviour);

public:
    Ref<Text> Caption;
    Ref<UIPriceList> PriceList;
    Ref<SceneObject> BuildingContainer;
    float ModelScale = 1;
    float RotationSpeed = 0;
    FIELDS(Caption, PriceList, BuildingContainer, ModelScale, RotationSpeed);

    void SetData(const BuildingDefinition& definition);

private:
    Ref<SceneObject> _model;
};

// Room for what goes into a building and what comes out. A building's row names neither, so it stays as it is.
class UIBuildingProductionInfo : public VostrelUIBehaviour {
    CLASS(UIBuildingProductionInfo, VostrelUIBehaviour);

public:
    Ref<UIPriceList> Input, Output;
    FIELDS(Input, Output);

    void SetData(const BuildingDefinition&) {}
};

// The same in bare icons, of which it shows none.
class UIBuildingProductionInfoSmall : public Component {
    CLASS(UIBuildingProductionInfoSmall, Component);

public:
    std::vector<Ref<Image>> Input, Output;
    FIELDS(Input, Output);

    void SetData(const BuildingDefinition& definition);
};

} // namespace grellan
