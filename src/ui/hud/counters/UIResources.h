#pragma once

#include "ui/hud/counters/UIResourceAmount.h"

namespace grellan {

// Knows which counter shows which currency.
class UIResources : public VostrelUIBehaviour {
    CLASS(UIResources, VostrelUIBehaviour);

public:
    Ref<UIResourceAmount> Coins, Gems;
    FIELDS(Coins, Gems);

private:
    void RegisterEvents() override;
    Ref<UIResourceAmount> GetResourceAmountElement(const std::string& id) const;
};

} // namespace grellan
