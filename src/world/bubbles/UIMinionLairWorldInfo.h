#pragma once

#include "world/bubbles/UIWorldInfoBubble.h"

namespace grellan {

class BuildingBehaviour;

// Floats over the lair while another minion can be hired.
class UIMinionLairWorldInfo : public UIWorldInfoBubble {
    CLASS(UIMinionLairWorldInfo, UIWorldInfoBubble);

public:
    void SetData(const Ref<BuildingBehaviour>& buildingBehaviour) { _buildingBehaviour = buildingBehaviour; }
    void Refresh() override;
    void OnClick();
    ACTIONS(OnClick);

private:
    Ref<BuildingBehaviour> _buildingBehaviour;
};

} // namespace grellan
