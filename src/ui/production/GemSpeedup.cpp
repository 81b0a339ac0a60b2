#include "ui/production/GemSpeedup.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/economy/ResourcesManager.h"
#include "game/save/records/Production.h"

namespace grellan {

bool GemSpeedup::IsRunning(const Production* production)
{
    return production && !production->Empty && production->Task && !production->Task->IsReadyToClaim();
}

int GemSpeedup::CostOf(const Production& production)
{
    return App::Definitions().GetSpeedupGemCost(RoundToInt(production.DurationLeft().TotalSeconds()));
}

bool GemSpeedup::Buy(Production& production, const std::string& actionType)
{
    const Price price{App::Definitions().GemDefinition().Id, CostOf(production)};
    if (!App::Resources().HasPriceAmount(price))
        return false;
    App::Resources().PriceRemove(price, production.Product.ProductId, 0, actionType);
    production.Task->SpeedUp();
    return true;
}

} // namespace grellan
