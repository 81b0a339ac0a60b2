/*
 * Carries the bucket from pick-up to hand-over. Each tick moves it under the pointer, adds up the
 * distance swept inside a source's volume and checks for release or a full load. The volume events
 * switch the counting on and off and choose what is being gathered. Release, a full load and a
 * full storage all end in PutAway, which hides the bucket and empties it for the next drag.
 */
#include "world/gathering/Bucket.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/prices/EventResourceClaimed.h"
#include "game/definitions/Definitions.h"
#include "game/economy/StorageRoom.h"
#include "game/economy/gathering/BucketManager.h"
#include "host/core/Lists.h"
#include "host/render/Camera.h"
#include "host/render/ParticleSystem.h"
#include "host/tween/Tween.h"
#include "world/selection/RayCastHelperSmall.h"

namespace grellan {

namespace {

// Also what IndexOf gives for a name it does not find; no fill has this index, so ShowFill hides
// them all.
constexpr int NoSource = -1;

Vec3 GroundUnderPointer()
{
    return RayCastHelperSmall::GetMouseGroundPoint(*Camera::Main());
}

} // namespace

void Bucket::OnCreated()
{
    Base::OnCreated();
    Empty();
}

void Bucket::Select()
{
    Tween::KillAll(Object());
    Tween::PunchScale(Object(), ClickBumpScale, ClickBumpDuration, ClickBumpVibrations);
}

bool Bucket::SelectStartDrag()
{
    if (std::exchange(_isDragging, true))
        return false;
    // Set first, so that FollowPointer measures no distance from where the last drag ended.
    _lastMouseGroundPosition = GroundUnderPointer();
    FollowPointer();
    Object().SetActive(true);
    return true;
}

void Bucket::Tick()
{
    if (!_isDragging)
        return;
    FollowPointer();
    UpdateFillLevel();
    // Letting go is tested first: a bucket released in the frame that fills it hands nothing over.
    if (!Input::PointerHeld())
        PutAway();
    else if (_draggedDistance > DragDistanceToFill)
        HandOver();
}

void Bucket::FollowPointer()
{
    const Vec3 ground = GroundUnderPointer();
    if (_isOverBuilding)
        _draggedDistance += glm::distance(_lastMouseGroundPosition, ground);
    _lastMouseGroundPosition = ground;
    Object().SetPosition(ground + Axis::Up * DragHeight);
}

void Bucket::OnVolumeEntered(Ref<Collider> other)
{
    const int source = IndexOf(AcceptedBuildingNames, other->Object().Name());
    if (source == NoSource) {
        _isOverBuilding = false;
        return;
    }
    // Another source starts from empty, while the same one carries on. Empty also clears the flag
    // and the id, so it runs before they are set.
    if (_definitionId != ResultingResourceIds.at(source))
        Empty();
    _currentBuildingCollider = other;
    _isOverBuilding = true;
    _definitionId = ResultingResourceIds[source];
    ShowFill(source);
}

void Bucket::OnVolumeExited(Ref<Collider> other)
{
    // When two volumes overlap, leaving the first must not stop the filling in the second.
    if (other != _currentBuildingCollider)
        return;
    _isOverBuilding = false;
    _currentBuildingCollider = nullptr;
}

void Bucket::HandOver()
{
    const Price yield{_definitionId, App::Definitions().GetProductDefinition(_definitionId).ProductAmount};
    // Without room in storage the load is dropped, but the bucket is not used up.
    if (!StorageRoom::Check(yield.Amount))
        return PutAway();
    GameEvents::ResourceClaimed(MakeClaim({.PriceList = yield, .From = this}));
    if (Splash) {
        Splash->Object().SetPosition(Object().Position());
        Splash->Play();
    }
    PutAway();
    App::BucketManager().RemoveBucket();
}

void Bucket::PutAway()
{
    _isDragging = false;
    Object().SetActive(false);
    Empty();
}

void Bucket::Empty()
{
    _isOverBuilding = false;
    _draggedDistance = 0;
    _definitionId.clear();
    ShowFill(NoSource);
    UpdateFillLevel();
}

void Bucket::ShowFill(int source)
{
    for (int i = 0; i < Count(Fills); ++i)
        Fills[i]->SetActive(i == source);
}

void Bucket::UpdateFillLevel()
{
    Vec3 surface = FillLevel->LocalPosition();
    surface.y = FillLevelY.GetValueFromRatio(GetRelativeFillLevel());
    FillLevel->SetLocalPosition(surface);
}

} // namespace grellan
