/*
 * Picks the icon from the resource definitions once loading is complete, then refreshes, which
 * changes only the bubble's scale.
 */
#include "world/bubbles/UIPoolWorldInfo.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"

namespace grellan {

void UIPoolWorldInfo::OnLoadingCompleted()
{
    const auto& resource = App::Definitions().GetResourceDefinition(IsMilk ? Constants::Milk : Constants::Chocolate);
    ProductIcon->SetSprite(resource.IconParsed());
    Refresh();
}

} // namespace grellan
