#pragma once

#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "world/bubbles/UIWorldInfoBubble.h"

namespace grellan {

class BuildingBehaviour;
struct Production;

// The bubble over a growing field or tree: what grows, for how much longer, and the price of not waiting.
class UIItemProduction : public UIWorldInfoBubble {
    CLASS(UIItemProduction, UIWorldInfoBubble);

public:
    Ref<Button> ButtonSpeedup;
    Ref<Text> TextSpeedupCost, TextTimeleft;
    Ref<Image> ImageProductIcon;
    FIELDS(ButtonSpeedup, TextSpeedupCost, TextTimeleft, ImageProductIcon);

    void SetDataAndShow(const Ref<BuildingBehaviour>& building);
    void UpdateVisual() { Refresh(); }
    void Hide();

private:
    void OnStarted() override;
    void Refresh() override;
    void OnSpeedupClick();

    Ref<BuildingBehaviour> _buildingBehaviour;
    std::shared_ptr<Production> _production;
};

} // namespace grellan
