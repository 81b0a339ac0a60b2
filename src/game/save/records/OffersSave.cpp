/*
 * Searches the generated offers, where one counts as waiting while it runs and is not yet bought.
 */
#include "game/save/records/OffersSave.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "host/core/Lists.h"

namespace grellan {

namespace {

bool IsWaiting(const std::shared_ptr<OfferSave>& offer)
{
    return !offer->Purchased && offer->IsRunning();
}

} // namespace

std::shared_ptr<OfferSave> OffersSave::GetOfferById(std::string_view id) const
{
    const auto* found = FindBy(ActiveOffers, &OfferSave::Id, id);
    return found ? *found : nullptr;
}

bool OffersSave::isThereOffer() const
{
    return std::ranges::any_of(ActiveOffers, IsWaiting);
}

int OffersSave::timerToNearestOffer() const
{
    std::optional<int> nearest;
    for (const auto& offer : ActiveOffers) {
        // An offer without a duration runs on whatever its End says, so that End must stay out of
        // the minimum.
        if (!IsWaiting(offer) || App::Definitions().GetOfferDefinition(offer->Id).Duration <= 0)
            continue;
        const int left = offer->SecondsLeft();
        // The first offer is compared with itself; 300 and then 120 seconds give 120.
        nearest = std::min(nearest.value_or(left), left);
    }
    return nearest.value_or(0);
}

} // namespace grellan
