#pragma once

#include "host/widgets/Text.h"
#include "world/bubbles/UIWorldInfoBubble.h"

namespace grellan {

// Counts down over the vendor's wagon, from the claim of the day's gift until the next quests.
class UIVendorWorldInfo : public UIWorldInfoBubble {
    CLASS(UIVendorWorldInfo, UIWorldInfoBubble);

public:
    Ref<grellan::Text> Text;
    FIELDS(Text);

    void Refresh() override;

private:
    void RegisterEvents() override;
    void Tick() override;
};

} // namespace grellan
