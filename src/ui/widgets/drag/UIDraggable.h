#pragma once

#include "framework/scene/VostrelUIBehaviour.h"
#include "host/core/Event.h"
#include "host/widgets/pointer/PointerHandlers.h"
#include "ui/widgets/drag/DragThreshold.h"

namespace grellan {

// Where a UIDraggable may be dropped. Its own object must catch the pointer.
class UIDragTarget : public VostrelUIBehaviour {
    CLASS(UIDragTarget, VostrelUIBehaviour);
};

// A tool that the player picks up and carries to one target. What a drop means is its owner's business.
class UIDraggable : public VostrelUIBehaviour, public IPointerDownHandler {
    CLASS(UIDraggable, VostrelUIBehaviour);

public:
    Ref<UIDragTarget> Target;
    FIELDS(Target);

    // A tap raises the first two, and the tool goes home.
    Event<> DraggableDragStarted;
    Event<> DraggableClicked;
    // In every frame of a drag
    Event<> DraggableDragged;
    Event<> DraggableInsideTarget;
    // Dropped on the target, it stays there until its owner returns it; dropped elsewhere, it flies home.
    Event<> DraggableReleasedOnTarget;
    Event<> DraggableReleasedOutsideTarget;

    void StartDrag();
    void ReturnDragContent();
    void InstantReturn();

    bool IsDragging() const { return _isDragging; }

private:
    void OnCreated() override;
    void OnDeactivated() override { _threshold.Cancel(); }
    void OnPointerDown(const PointerEvent&) override;
    void Tick() override;

    void TellTapFromDrag();
    void Drop();
    void Rejoin();
    bool IsOverTarget() const;

    DragThreshold _threshold;
    bool _isDragging = false;

    // Its home, relative to its anchors so that it holds when the screen is resized
    Ref<SceneObject> _parent;
    Vec2 _positionBeforeDrag{0};
};

} // namespace grellan
