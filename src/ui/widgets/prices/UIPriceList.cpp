/*
 * Rebuilds a container's children from a price list, one requirement per price, in the order of
 * the list. The list widget uses its own object as the container.
 */
#include "ui/widgets/prices/UIPriceList.h"

#include "framework/scene/TransformExtensions.h"
#include "host/scene/Scene.h"
#include "ui/widgets/prices/UIResourceRequirement.h"

namespace grellan {

void UIPriceList::SetData(const PriceList& priceList)
{
    // An object already marked as doomed gets no new children.
    if (!Object().IsDoomed())
        ListRequirements(Object(), ItemTemplate, priceList);
}

void ListRequirements(SceneObject& container, const Ref<SceneObject>& itemTemplate, const PriceList& prices,
                      bool showActualResourceValue)
{
    TransformExtensions::DestroyChildren(container);
    for (const Price& price : prices) {
        const auto item = Instantiate(itemTemplate, &container)->GetComponent<UIResourceRequirement>();
        // The amounts held are read here, once, so a later change needs a new call.
        item->SetData(price.Resource, price.Amount, showActualResourceValue);
    }
}

} // namespace grellan
