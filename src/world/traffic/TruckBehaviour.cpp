/*
 * Drives a vehicle along linked waypoints, one stretch from PointNow to PointNext at a time. Each
 * Tick either waits, or turns and drives; the end of a stretch can start a pause and drop the gift
 * before the next point is chosen. With a TargetPointId the route is searched, first to the
 * character and then to the finish; without one it is random. Setup has to come first, as Tick
 * does nothing without PointNow.
 */
#include "world/traffic/TruckBehaviour.h"

#include "framework/random/ListExtensions.h"
#include "host/animation/Animator.h"
#include "host/core/Clock.h"
#include "host/scene/Scene.h"
#include "world/traffic/GiftBehaviour.h"
#include "world/traffic/TruckManager.h"

namespace grellan {

namespace {

constexpr char DriveState[] = "Drive1";
constexpr char GiftState[] = "Gift";
constexpr char GiftTemplate[] = "Cars/DeliveryGift";
constexpr float SpeedUnit = 0.01f;
// Keeps a length or an angle fit to divide by.
constexpr float Tiny = 0.001f;

} // namespace

void TruckBehaviour::Setup(const Ref<TruckPathPoint>& start, const std::string& charId,
                           const Ref<TruckManager>& manager)
{
    // Waypoints are matched by name, so the one that serves a character has to be named with the
    // character's id.
    TargetPointId = CharId = charId;
    Manager = manager;
    // Equal ends make the Tick below choose the first real stretch at once.
    PointNow = PointNext = start;
    DistanceTraveled = 0;
    Object().SetPosition(start->Position());
    Tick();
}

void TruckBehaviour::OnCreated()
{
    _anim = GetComponentInChildren<Animator>();
    _anim->Play(DriveState);
}

void TruckBehaviour::Tick()
{
    if (!PointNow)
        return;
    if (!PointNext || PointNext == PointNow)
        ChooseNextPoint();
    if (!PointNext)
        return;
    if (WaitTime > 0) {
        Wait();
        return;
    }
    if (!Rotated)
        Turn();
    Drive();
}

void TruckBehaviour::Wait()
{
    WaitTime = std::max(0.0f, WaitTime - Clock::DeltaTime());
    if (WaitTime == 0)
        _anim->Play(DriveState);
}

void TruckBehaviour::Turn()
{
    const Vec3 heading = Normalized(PointNext->Position() - PointNow->Position());
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(Object().Forward(), heading), -1.0f, 1.0f)));
    // The part of the remaining angle that this frame covers: at 90 degrees a second, a frame of
    // 0.1 seconds and 45 degrees to go, 9 / 45 is about 0.2. At 1 or more the turn is complete.
    const float share = PointNow->angularSpeed * Clock::DeltaTime() / (angle + Tiny);

    const Quat from = Object().Rotation();
    const Quat to = LookRotation(heading);
    // Both signs are the same rotation, but only one is the short way round.
    Object().SetRotation(glm::normalize(Lerp(from, glm::dot(from, to) < 0 ? -to : to, share)));
    Rotated = share >= 1;
}

void TruckBehaviour::Drive()
{
    const float length = std::max(glm::distance(PointNow->Position(), PointNext->Position()), Tiny);
    // Speed blends between the two ends: from 200 to 400 it is 300 half way, which SpeedUnit makes
    // 3 units a second. The starting point needs a speed above 0, or the distance would stay at 0
    // for good.
    const float speed = Lerp(PointNow->speedAtThisPoint, PointNext->speedAtThisPoint, DistanceTraveled / length);
    DistanceTraveled += speed * SpeedUnit * Clock::DeltaTime();
    if (DistanceTraveled >= length)
        Arrive();
    // After an arrival the distance is 0 again, so this puts the vehicle at the start of the new
    // stretch, although length still belongs to the old one. PointNext is null at a dead end.
    if (PointNext)
        Object().SetPosition(Lerp(PointNow->Position(), PointNext->Position(), DistanceTraveled / length));
}

void TruckBehaviour::Arrive()
{
    PointNow = PointNext;
    Rotated = false;
    if (WaitOnPoints && PointNow->waitHereSeconds > 0) {
        _anim->Play(GiftState);
        WaitTime += PointNow->waitHereSeconds;
    }
    if (PointNow->Name() == TargetPointId) {
        // The new target has to be set before ChooseNextPoint below, which searches for the way to
        // it.
        TargetPointId = Manager->DeliveryFinishPoint->Name();
        DropGift();
    }
    ChooseNextPoint();
}

void TruckBehaviour::DropGift()
{
    if (!PointNow->giftLandingPlace)
        return;
    if (Load)
        Load->SetActive(false);
    // The gift hangs under the vehicle's parent, so it does not move along with the vehicle.
    const auto gift = Instantiate(Scene::LoadTemplate(GiftTemplate), Object().Parent())->GetComponent<GiftBehaviour>();
    gift->SetPositions(PointNow->Position(), PointNow->giftLandingPlace->Position(), CharId);
}

void TruckBehaviour::ChooseNextPoint()
{
    DistanceTraveled = 0;
    const auto& ways = PointNow->nextPathPoints;
    if (TargetPointId.empty() && !ways.empty()) {
        PointNext = ListExtensions::Random(ways);
        return;
    }
    // All branches share this list, so loops end and a point that led nowhere is not searched
    // twice. The first way that reaches the target wins, even if a later one is shorter.
    std::vector<const TruckPathPoint*> visitedPoints;
    const auto way = std::ranges::find_if(ways, [&](const auto& next) { return LeadsToTarget(*next, visitedPoints); });
    // With no way to go the vehicle stands still, and Tick searches again on each frame.
    PointNext = way == ways.end() ? nullptr : *way;
}

bool TruckBehaviour::LeadsToTarget(const TruckPathPoint& point, std::vector<const TruckPathPoint*>& visitedPoints) const
{
    // Tested before onlyUseAsDestination, so a point with that flag can end a searched route but
    // not be passed through.
    if (point.Name() == TargetPointId)
        return true;
    if (point.onlyUseAsDestination || Contains(visitedPoints, &point))
        return false;
    visitedPoints.push_back(&point);
    return std::ranges::any_of(point.nextPathPoints,
                               [&](const auto& next) { return LeadsToTarget(*next, visitedPoints); });
}

} // namespace grellan
