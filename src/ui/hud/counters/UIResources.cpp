/*
 * Answers requests for the counter of a resource, trying coins and gems before the supplies.
 */
#include "ui/hud/counters/UIResources.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/Definitions.h"

namespace grellan {

void UIResources::RegisterEvents()
{
    GameEvents::GetResourceAmountElement.Provide(this, &Self::GetResourceAmountElement);
}

Ref<UIResourceAmount> UIResources::GetResourceAmountElement(const std::string& id) const
{
    if (id == Coins->Resource)
        return Coins;
    if (id == Gems->Resource)
        return Gems;
    // Asking has an effect: Show puts the supply's counter on screen. Without UseFlyUI the answer
    // is null.
    return App::Definitions().GetResourceDefinition(id).UseFlyUI ? Supplies->Show(id) : nullptr;
}

} // namespace grellan
