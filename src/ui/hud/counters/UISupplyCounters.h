#pragma once

#include "host/tween/Tween.h"
#include "host/widgets/CanvasGroup.h"
#include "ui/hud/counters/UIResourceAmount.h"

namespace grellan {

// Counters for tools and building materials, which are on screen only while some of them are in the air.
class UISupplyCounters : public Component {
    CLASS(UISupplyCounters, Component);

public:
    Ref<UIResourceAmount> CounterTemplate;
    // Lays the counters out, and fades them all together.
    Ref<CanvasGroup> List;
    float VisibleDuration = 3;
    FIELDS(CounterTemplate, List, VisibleDuration);

    Ref<UIResourceAmount> Show(const std::string& resource);

private:
    void Clear();

    Tween _fade;
};

} // namespace grellan
