#pragma once

#include "framework/prices/Price.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "ui/framework/windows/UIWindowAnimated.h"

namespace grellan {

class BuildingBehaviourData;
struct BuildingDefinition;

// Asks before a decoration is sold for half of its first cost, in coins.
class UIWindowSellBuilding : public UIWindowAnimated {
    CLASS(UIWindowSellBuilding, UIWindowAnimated);

public:
    Ref<Text> CoinCount;
    Ref<Button> ButtonClose, ButtonConfirm;
    FIELDS(CoinCount, ButtonClose, ButtonConfirm);

    void Show(const BuildingDefinition& definition, const Ref<BuildingBehaviourData>& data);
    // Goes back to the placement.
    void CloseClicked();
    void OnConfirm();
    ACTIONS(CloseClicked);

private:
    void OnStarted() override;

    Price _sellPrice;
    const BuildingDefinition* _buildingDefinition = nullptr;
    Ref<BuildingBehaviourData> _buildingBehaviourData;
};

} // namespace grellan
