#pragma once

#include "host/widgets/Text.h"
#include "ui/framework/windows/UIWindowAnimated.h"

namespace grellan {

class BuildingBehaviourData;
struct BuildingDefinition;

// Names the building in hand, and keeps the heads-up display out of the way meanwhile.
class UIWindowObjectName : public UIWindowAnimated {
    CLASS(UIWindowObjectName, UIWindowAnimated);

public:
    Ref<grellan::Text> Text;
    FIELDS(Text);

private:
    void OnStarted() override;

    void BuildingPlacedOnGrid(const Ref<BuildingBehaviourData>&, const BuildingDefinition& definition);
    void BuildingMoveStarted(const Ref<BuildingBehaviourData>& model);
    void GiveScreenBack();
};

} // namespace grellan
