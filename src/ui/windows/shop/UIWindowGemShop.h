#pragma once

#include "host/widgets/Button.h"
#include "host/widgets/ScrollRect.h"
#include "ui/framework/windows/UIWindowAnimated.h"

namespace grellan {

struct OfferDefinition;
struct OfferObject;

// Lists the offers on sale in three groups, and opens by itself when there is a new one.
class UIWindowGemShop : public UIWindowAnimated {
    CLASS(UIWindowGemShop, UIWindowAnimated);

public:
    Ref<SceneObject> BeginnerOffersHolder, SpecialOffersHolder, NormalOffersHolder;
    // The list that holds the three.
    Ref<grellan::RectTransform> VerticalLayout;
    Ref<Button> ButtonClose;
    FIELDS(BeginnerOffersHolder, SpecialOffersHolder, NormalOffersHolder, VerticalLayout, ButtonClose);

private:
    void OnStarted() override;
    void BeforeOpen() override;

    void OfferGenerated();
    void OfferPurchased();
    void BuildList();
    void AddItem(const OfferObject& offer);
    const Ref<SceneObject>& HolderOf(const OfferDefinition& def) const;
};

} // namespace grellan
