/*
 * Carries a parcel in an arc between two points, then announces the delivery and destroys the
 * parcel after a delay. SetPositions supplies the flight, and Tick advances it until the landing.
 */
#include "world/traffic/GiftBehaviour.h"

#include "framework/GameEvents.h"
#include "framework/time/DelayedCall.h"
#include "host/core/Clock.h"

namespace grellan {

namespace {

constexpr float FlightSeconds = 1;
constexpr float SecondsOnDoorstep = 5;

} // namespace

void GiftBehaviour::SetPositions(Vec3 from, Vec3 to, std::string charId)
{
    From = from;
    To = to;
    CharId = std::move(charId);
    _secondsInFlight = 0;
    Object().SetPosition(from);
}

void GiftBehaviour::Tick()
{
    if (_landed)
        return;
    _secondsInFlight += Clock::DeltaTime();
    if (const float progress = _secondsInFlight / FlightSeconds; progress < 1) {
        // The sine adds no height at either end and 1 unit half way.
        Object().SetPosition(Lerp(From, To, progress) + Axis::Up * std::sin(progress * Pi));
        return;
    }
    _landed = true;
    DelayedCall::To({&Object(), &SceneObject::Destroy}, SecondsOnDoorstep);
    GameEvents::JobGiftDelivered(CharId);
}

} // namespace grellan
