/*
 * Checks a price against the player's resources and, for Pay, removes it. A refusal plays the
 * invalid animation on the pressed component, so callers need only stop when they get false.
 */
#include "ui/widgets/prices/Checkout.h"

#include "framework/App.h"
#include "framework/tweens/SimpleAnimation.h"
#include "game/economy/ResourcesManager.h"

namespace grellan {

bool Checkout::CanPay(const Price& price, const Component& pressed)
{
    const bool isHeld = App::Resources().HasPriceAmount(price);
    if (!isHeld)
        SimpleAnimation::Invalid(pressed);
    return isHeld;
}

bool Checkout::Pay(const Price& price, const Component& pressed, const std::string& objDefId, int objInsId,
                   const std::string& actionType)
{
    // Nothing is removed unless the whole price is held.
    if (!CanPay(price, pressed))
        return false;
    App::Resources().PriceRemove(price, objDefId, objInsId, actionType);
    return true;
}

} // namespace grellan
