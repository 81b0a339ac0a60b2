#pragma once

#include "ui/widgets/prices/UIPrice.h"

namespace grellan {

// Fills a fixed row of widgets from the left, and hides those that are left over.
void ShowPrices(const std::vector<Ref<UIPrice>>& widgets, const std::vector<Price>& prices);
// Replaces a container's children by one copy of the template for each price.
void ListPrices(SceneObject& container, const Ref<UIPrice>& itemTemplate, const std::vector<Price>& prices);

} // namespace grellan
