/*
 * Tells whether an offer is still on sale and for how long, from its end and the clock.
 */
#include "game/save/records/OfferSave.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "host/core/Clock.h"

namespace grellan {

bool OfferSave::IsRunning() const
{
    return App::Definitions().GetOfferDefinition(Id).Duration <= 0 || End >= Clock::Now().ToOleDate();
}

int OfferSave::SecondsLeft() const
{
    // Half a day left, 0.5, gives 43200.
    return RoundToInt(TimeSpan::FromDays(End - Clock::Now().ToOleDate()).TotalSeconds());
}

} // namespace grellan
