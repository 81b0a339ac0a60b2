#pragma once

#include "framework/scene/VostrelUIBehaviour.h"
#include "host/core/DateTime.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"

namespace grellan {

struct BuildingData;

// The panel over a building site: a countdown that gems can skip, and then the button that opens the present.
class UIItemConstruction : public VostrelUIBehaviour {
    CLASS(UIItemConstruction, VostrelUIBehaviour);

public:
    Ref<SceneObject> Completed, Constructing;
    Ref<Text> TextTimer, TextSpeedupCost;
    Ref<Button> ButtonClaimConstruction, ButtonSpeedup;
    FIELDS(Completed, Constructing, TextTimer, TextSpeedupCost, ButtonClaimConstruction, ButtonSpeedup);

    void SetData(std::shared_ptr<BuildingData> building);
    void OnSpeedup();
    void OnClaim();

private:
    void OnStarted() override;
    void Tick() override { UpdateItem(); }
    void UpdateItem();
    TimeSpan TimeLeft() const;

    std::shared_ptr<BuildingData> _building;
};

} // namespace grellan
