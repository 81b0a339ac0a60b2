#pragma once

#include "framework/scene/VostrelUIBehaviour.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"

namespace grellan {

struct OfferDefinition;
struct OfferSave;

// What the shop's two kinds of item share: a picture, a price and the button that buys.
class UIOfferItem : public VostrelUIBehaviour {
    CLASS(UIOfferItem, VostrelUIBehaviour);

public:
    Ref<Image> MainIcon, BuyButtonIcon;
    Ref<Text> BuyButtonText;
    Ref<Button> BuyButton;
    FIELDS(MainIcon, BuyButtonIcon, BuyButtonText, BuyButton);

    virtual void SetData(const OfferDefinition& def, const std::shared_ptr<OfferSave>& save);

protected:
    virtual void BuyMe();

    const OfferDefinition* _def = nullptr;
    std::shared_ptr<OfferSave> _save;

private:
    void OnStarted() override { BuyButton->OnClick.Add(this, &Self::BuyMe); }
};

} // namespace grellan
