#pragma once

#include "ui/widgets/prices/UIPrice.h"
#include "ui/windows/shop/UIOfferItem.h"

namespace grellan {

// A named bundle in the shop, with the time that is left to buy it.
class UISpecialOfferItem : public UIOfferItem {
    CLASS(UISpecialOfferItem, UIOfferItem);

public:
    // May be absent.
    Ref<Text> OfferTimer;
    std::vector<Ref<UIPrice>> OfferContent;
    Ref<Text> OfferCaption;
    // Tells of the special reward, when there is one.
    Ref<SceneObject> SpecialReward;
    FIELDS(OfferTimer, OfferContent, OfferCaption, SpecialReward);

    void SetData(const OfferDefinition& def, const std::shared_ptr<OfferSave>& save) override;

private:
    void Tick() override;

    std::optional<int> lastDur;
};

} // namespace grellan
