/*
 * Prices the time left on a production and speeds up its task only once the payment has gone
 * through.
 */
#include "ui/production/GemSpeedup.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/save/records/Production.h"
#include "ui/widgets/prices/Checkout.h"

namespace grellan {

bool GemSpeedup::IsRunning(const Production* production)
{
    // The order matters: null, an empty production and a missing task are ruled out before the
    // task is asked.
    return production && !production->Empty && production->Task && !production->Task->IsReadyToClaim();
}

int GemSpeedup::CostOf(const Production& production)
{
    return App::Definitions().GetSpeedupGemCost(RoundToInt(production.DurationLeft().TotalSeconds()));
}

void GemSpeedup::Buy(Production* production, const Component& pressed, const std::string& actionType)
{
    // Checked again at the press, since the production can finish while its button is still
    // showing.
    if (!IsRunning(production))
        return;
    const Price price{App::Definitions().GemDefinition().Id, CostOf(*production)};
    if (Checkout::Pay(price, pressed, production->Product.ProductId, 0, actionType))
        production->Task->SpeedUp();
}

} // namespace grellan
