/*
 * Shows prices either in a fixed row of widgets or as fresh copies of a template.
 */
#include "ui/widgets/prices/PriceRows.h"

#include "framework/scene/TransformExtensions.h"
#include "host/scene/Scene.h"

namespace grellan {

void ShowPrices(const std::vector<Ref<UIPrice>>& widgets, const std::vector<Price>& prices)
{
    // With three widgets and two prices the third widget is hidden; prices beyond the last widget
    // are not shown.
    FillRow(widgets, prices, &UIPrice::SetData);
}

void ListPrices(SceneObject& container, const Ref<UIPrice>& itemTemplate, const std::vector<Price>& prices)
{
    TransformExtensions::DestroyChildren(container);
    for (const Price& price : prices)
        Instantiate(itemTemplate, &container)->SetData(price);
}

} // namespace grellan
