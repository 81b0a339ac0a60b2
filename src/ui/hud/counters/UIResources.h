/*
 * Two fixed counters and a list of passing ones together answer lookups by resource id.
 */
#pragma once

#include "ui/hud/counters/UISupplyCounters.h"

namespace grellan {

// Knows which counter shows which resource.
class UIResources : public VostrelUIBehaviour {
    CLASS(UIResources, VostrelUIBehaviour);

public:
    Ref<UIResourceAmount> Coins, Gems;
    Ref<UISupplyCounters> Supplies;
    FIELDS(Coins, Gems, Supplies);

private:
    void RegisterEvents() override;
    // Const for this object, though the lookup may add a counter to Supplies.
    Ref<UIResourceAmount> GetResourceAmountElement(const std::string& id) const;
};

} // namespace grellan
