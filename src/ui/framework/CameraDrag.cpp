/*
 * Moves the camera's parent while the player drags something near the edge of the screen. Events
 * switch flags for building moves and the sickle, and Tick pans as long as either is set, whereas
 * a dragged product pans from its own event. An open custom candy blocks all panning, and picking
 * a product or starting the sickle first calls for a delay.
 */
#include "ui/framework/CameraDrag.h"

#include "framework/GameEvents.h"
#include "game/definitions/Constants.h"
#include "game/definitions/rows/ProductDefinition.h"
#include "host/core/Clock.h"
#include "host/input/Input.h"
#include "host/render/Camera.h"
#include "ui/framework/UIDirection.h"
#include "ui/production/UIProductSlot.h"

namespace grellan {

void CameraDrag::Initialize(CompletionCallback onComplete, FailureCallback)
{
    const auto sets = [this](auto& event, bool& flag, bool value) {
        // The flag is captured by reference and has to be a member, since the handler outlives
        // this call.
        event.Add(this, [&flag, value] { flag = value; });
    };
    sets(GameEvents::BuildingMoveStarted, _isMovingWithBuilding, true);
    // Each way a building move can end needs its own line here, or Tick would go on panning
    // afterwards.
    sets(GameEvents::BuildingMoveFinished, _isMovingWithBuilding, false);
    sets(GameEvents::BuildingMoveCanceled, _isMovingWithBuilding, false);
    sets(GameEvents::BuildingRemovedFromGrid, _isMovingWithBuilding, false);
    sets(GameEvents::FieldSickleDragging, _isMovingWithSickle, true);
    sets(GameEvents::FieldSickleStopDragging, _isMovingWithSickle, false);
    sets(GameEvents::OpenCustomCandy, _isCustomCandyOpen, true);
    sets(GameEvents::CloseCustomCandy, _isCustomCandyOpen, false);
    GameEvents::ProductPickedFromProductionList.Add(this, &Self::StartPanDelay);
    GameEvents::FieldSickleStartDrag.Add(this, &Self::StartPanDelay);
    GameEvents::ProductDragging.Add(this, &Self::ProductDragging);
    onComplete();
}

void CameraDrag::Tick()
{
    if (_isMovingWithBuilding || _isMovingWithSickle)
        HandleCameraPanOnEdges();
}

void CameraDrag::ProductDragging(const Ref<UIProductSlot>& slot)
{
    // Products of other buildings never pan the camera.
    if (slot->ProductDefinition().BuildingId == Constants::Field)
        HandleCameraPanOnEdges();
}

void CameraDrag::HandleCameraPanOnEdges()
{
    if (_isCustomCandyOpen)
        return;
    // The delay runs down only while a drag calls this method, and the call that uses up the rest
    // does not pan yet.
    if (_panDelayLeft > 0) {
        _panDelayLeft -= Clock::DeltaTime();
        return;
    }
    // Viewport coordinates run from 0 to 1, so an offset of 0.1 would pan below 0.1 and above 0.9.
    const Vec2 pointer = Camera::Main()->ScreenToViewportPoint(Input::PointerPosition());
    if (pointer.x < PanOffset.x)
        MoveCamera(UIDirection::LEFT);
    else if (pointer.x > 1 - PanOffset.x)
        MoveCamera(UIDirection::RIGHT);
    // Tested apart from the sideways edges, so that a pointer in a corner pans both ways at once.
    if (pointer.y > 1 - PanOffset.y)
        MoveCamera(UIDirection::TOP);
    else if (pointer.y < PanOffset.y)
        MoveCamera(UIDirection::BOTTOM);
}

void CameraDrag::MoveCamera(UIDirection direction) const
{
    SceneObject& pivot = *Camera::Main()->Object().Parent();
    const bool sideways = direction == UIDirection::LEFT || direction == UIDirection::RIGHT;
    const bool backwards = direction == UIDirection::LEFT || direction == UIDirection::BOTTOM;
    // Forward is flattened to keep the pivot at its height, and normalized so that a tilted view
    // does not pan more slowly.
    const Vec3 axis = sideways ? pivot.Right() : Normalized(pivot.Forward() * Vec3(1, 0, 1));
    pivot.SetPosition(pivot.Position() + (backwards ? -axis : axis) * PanSpeed * Clock::DeltaTime());
}

} // namespace grellan
