/*
 * Declares the purchase window for minions: OnStarted wires the buttons, BeforeOpen writes the
 * price and Buy makes the sale.
 */
#pragma once

#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "ui/framework/windows/UIWindowAnimated.h"

namespace grellan {

// Sells the next minion.
class UIWindowAddMinion : public UIWindowAnimated {
    CLASS(UIWindowAddMinion, UIWindowAnimated);

public:
    static constexpr std::string_view UIID = "AddMinion";

    // The first three all close the window; ButtonBuy stays disabled from a sale until the next
    // opening.
    Ref<Button> ButtonCloseFullScreen, ButtonClose, ButtonCancel, ButtonBuy;
    Ref<Image> BuyResourceIcon;
    Ref<Text> BuyAmountText;
    FIELDS(ButtonCloseFullScreen, ButtonClose, ButtonCancel, ButtonBuy, BuyResourceIcon, BuyAmountText);

private:
    void OnStarted() override;
    void BeforeOpen() override;
    void Buy();
};

} // namespace grellan
