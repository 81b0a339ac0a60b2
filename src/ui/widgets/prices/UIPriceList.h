#pragma once

#include "framework/prices/PriceList.h"
#include "host/scene/Component.h"

namespace grellan {

// One requirement for each price of a list.
class UIPriceList : public Component {
    CLASS(UIPriceList, Component);

public:
    Ref<SceneObject> ItemTemplate;
    FIELDS(ItemTemplate);

    void SetData(const PriceList& priceList);
};

// Replaces a container's children by copies of a template whose root is a UIResourceRequirement.
void ListRequirements(SceneObject& container, const Ref<SceneObject>& itemTemplate, const PriceList& prices,
                      bool showActualResourceValue = true);

} // namespace grellan
