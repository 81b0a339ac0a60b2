/*
 * Gives a box its product, with the same sprite on icon and stamp, or hides the icon when the id
 * is empty.
 */
#include "ui/production/UIBox.h"

#include "ui/widgets/prices/ResourceIcon.h"

namespace grellan {

void UIBox::SetProduct(std::string productId)
{
    ProductId = std::move(productId);
    IsEmpty = ProductId.empty();
    Icon->Object().SetActive(!IsEmpty);
    if (IsEmpty) {
        IsFinished = false;
        return;
    }
    const auto sprite = ResourceIcon(ProductId);
    Icon->SetSprite(sprite);
    IconStamp->SetSprite(sprite);
}

} // namespace grellan
