#pragma once

#include "world/streets/bubbles/UICharacterWorldInfo.h"

namespace grellan {

// The gift of a character whose hearts are full. A tap collects it.
class UIHeartRewardWorldInfo : public UICharacterWorldInfo {
    CLASS(UIHeartRewardWorldInfo, UICharacterWorldInfo);

public:
    void Refresh() override;
    void Collect();
    ACTIONS(Collect);

private:
    void RegisterEvents() override;
};

} // namespace grellan
