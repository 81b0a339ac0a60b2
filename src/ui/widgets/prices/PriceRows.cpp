#include "ui/widgets/prices/PriceRows.h"

#include "framework/scene/TransformExtensions.h"
#include "host/core/Lists.h"
#include "host/scene/Scene.h"

namespace grellan {

void ShowPrices(const std::vector<Ref<UIPrice>>& widgets, const std::vector<Price>& prices)
{
    for (int i = 0; i < Count(widgets); ++i) {
        widgets[i]->Object().SetActive(HasIndex(prices, i));
        if (HasIndex(prices, i))
            widgets[i]->SetData(prices[i]);
    }
}

void ListPrices(SceneObject& container, const Ref<UIPrice>& itemTemplate, const std::vector<Price>& prices)
{
    TransformExtensions::DestroyChildren(container);
    for (const Price& price : prices)
        Instantiate(itemTemplate, &container)->SetData(price);
}

} // namespace grellan
