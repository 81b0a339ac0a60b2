#include "ui/widgets/drag/UIDraggable.h"

#include "framework/Log.h"
#include "host/input/Input.h"
#include "host/tween/Tween.h"
#include "host/widgets/Canvas.h"
#include "ui/framework/UIRayCastHelper.h"

namespace grellan {

namespace {

constexpr float ReturnSeconds = 0.2f;

} // namespace

void UIDraggable::StartDrag()
{
    _isDragging = true;
    _threshold.Cancel();
    Tween::CompleteAll(Object());
    Object().SetParent(&CanvasTransform());
    DraggableDragStarted();
}

void UIDraggable::ReturnDragContent()
{
    Rejoin();
    Tween::AnchoredMove(GetRectTransform(), _positionBeforeDrag, ReturnSeconds).WithEase(Ease::OutBack);
}

void UIDraggable::InstantReturn()
{
    Rejoin();
    GetRectTransform().SetAnchoredPosition(_positionBeforeDrag);
}

void UIDraggable::OnCreated()
{
    Base::OnCreated();
    _parent = Object().Parent();
    _positionBeforeDrag = GetRectTransform().AnchoredPosition();
}

void UIDraggable::OnPointerDown(const PointerEvent&)
{
    Log::Debug("Down");
    _threshold.Begin();
}

void UIDraggable::Tick()
{
    if (_threshold.IsDeciding())
        TellTapFromDrag();
    if (!_isDragging)
        return;

    Object().SetPosition(GetCanvas().ScreenToWorld(Input::PointerPosition()));
    if (!Input::PointerHeld()) {
        Drop();
        return;
    }
    DraggableDragged();
    if (IsOverTarget())
        DraggableInsideTarget();
}

void UIDraggable::TellTapFromDrag()
{
    switch (_threshold.Decide()) {
    case DragThreshold::Verdict::Undecided: return;
    case DragThreshold::Verdict::Travelled:
        StartDrag();
        Log::Debug("Start by distance");
        return;
    case DragThreshold::Verdict::Held:
        StartDrag();
        Log::Debug("Start by time");
        return;
    case DragThreshold::Verdict::Tapped:
        StartDrag();
        InstantReturn();
        DraggableClicked();
        Log::Debug("Tap");
        return;
    }
}

void UIDraggable::Drop()
{
    _isDragging = false;
    if (IsOverTarget()) {
        DraggableReleasedOnTarget();
        Log::Debug("Drop on target");
        return;
    }
    DraggableReleasedOutsideTarget();
    ReturnDragContent();
    Log::Debug("Drop outside target");
}

void UIDraggable::Rejoin()
{
    _isDragging = false;
    Tween::KillAll(Object());
    Object().SetParent(_parent);
    Object().SetLocalScale(1);
}

bool UIDraggable::IsOverTarget() const
{
    return Target && UIRayCastHelper::IsTouchOverUI(&Target->Object());
}

} // namespace grellan
