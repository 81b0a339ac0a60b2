/*
 * Shows a price as icon and text, and keeps a copy that ToPrice returns; before the first SetData
 * that is empty.
 */
#include "ui/widgets/prices/UIPrice.h"

#include "ui/widgets/prices/ResourceIcon.h"

namespace grellan {

void UIPrice::SetData(const Price& price)
{
    _price = price;
    Text->SetText(price.Amount == 0 ? "?" : std::to_string(price.Amount));
    Icon->SetSprite(ResourceIcon(price.Resource));
}

} // namespace grellan
