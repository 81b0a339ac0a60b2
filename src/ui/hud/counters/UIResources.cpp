#include "ui/hud/counters/UIResources.h"

#include "framework/GameEvents.h"

namespace grellan {

void UIResources::RegisterEvents()
{
    GameEvents::GetResourceAmountElement.Provide(this, &Self::GetResourceAmountElement);
}

Ref<UIResourceAmount> UIResources::GetResourceAmountElement(const std::string& id) const
{
    if (id == Coins->Resource)
        return Coins;
    return id == Gems->Resource ? Gems : nullptr;
}

} // namespace grellan
