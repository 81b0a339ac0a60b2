#pragma once

#include "host/widgets/Text.h"
#include "ui/framework/windows/UIWindow.h"
#include "ui/widgets/prices/UIPriceList.h"

namespace grellan {

struct ProductDefinition;
struct ResourceDefinition;

// The card of a recipe: its name, how long it takes and what it needs.
class UIProductSlotInfo : public UIWindow {
    CLASS(UIProductSlotInfo, UIWindow);

public:
    Ref<Text> NameText;
    Ref<UIPriceList> PriceList;
    Ref<Text> DurationText;
    // These three are optional.
    Ref<Text> StockText;
    Ref<Text> CostText;
    Ref<SceneObject> Tail;
    FIELDS(NameText, PriceList, DurationText, StockText, CostText, Tail);

    void SetData(const ProductDefinition& product, const ResourceDefinition& resource);
    // Slides along its own rectangle, as far as that reaches, to stand over the slot.
    void OpenOver(const SceneObject& slot);
};

} // namespace grellan
