#pragma once

#include "host/widgets/Image.h"
#include "world/bubbles/UIWorldInfoBubble.h"

namespace grellan {

// Shows what a pool gives. It stays where the scene puts it.
class UIPoolWorldInfo : public UIWorldInfoBubble {
    CLASS(UIPoolWorldInfo, UIWorldInfoBubble);

public:
    Ref<Image> ProductIcon;
    bool IsMilk = false;
    FIELDS(ProductIcon, IsMilk);

    void Refresh() override { RefreshPositionTo(Object().Position()); }

private:
    void OnLoadingCompleted() override;
};

} // namespace grellan
