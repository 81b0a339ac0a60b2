#pragma once

#include "host/core/Lists.h"
#include "ui/widgets/prices/UIPrice.h"

#include <functional>

namespace grellan {

// Fills a fixed row of widgets from the left, by `show(widget, item)`, and hides those that are left over.
void FillRow(const auto& widgets, const auto& items, auto show)
{
    for (int i = 0; i < Count(widgets); ++i) {
        widgets[i]->Object().SetActive(HasIndex(items, i));
        if (HasIndex(items, i))
            std::invoke(show, *widgets[i], items[i]);
    }
}

void ShowPrices(const std::vector<Ref<UIPrice>>& widgets, const std::vector<Price>& prices);
// Replaces a container's children by one copy of the template for each price.
void ListPrices(SceneObject& container, const Ref<UIPrice>& itemTemplate, const std::vector<Price>& prices);

} // namespace grellan
