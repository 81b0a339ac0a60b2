/*
 * Works out a rectangle from its parent's area, margin, anchors, pivot and size, and passes
 * changes on. Place moves the object and, only if the size changed, places the frames below and
 * requests layouts for itself and its parent. SettleLayouts later works through those requests in
 * passes, where widgets report their content size and arrange, which may lead back to Place.
 */
#include "host/widgets/RectTransform.h"

#include "host/widgets/CanvasWalk.h"
#include "host/widgets/Widget.h"

namespace grellan {
namespace {

struct LayoutQueue {
    std::vector<Ref<RectTransform>> waiting, settling;
};

} // namespace

RectTransform& RectTransform::Of(SceneObject& object)
{
    const auto own = object.GetComponent<RectTransform>();
    return own ? *own : *object.AddComponent<RectTransform>();
}

// Turns the short form of scene files into anchors and a position, which is also what a copy then starts from.
void RectTransform::OnAssembled()
{
    // Anchors that are already set are kept. Otherwise both come from the alignment, and an axis
    // of size 0 that does not fit its content is stretched: size (200, 0), centred, gives anchors
    // (0.5, 0) and (0.5, 1).
    if (!_anchorMin) {
        _anchorMin = _anchorMax = PointOf(_anchor);
        for (const int axis : {0, 1}) {
            if (_size[axis] != 0 || FitsContent(axis))
                continue;
            (*_anchorMin)[axis] = 0;
            (*_anchorMax)[axis] = 1;
        }
    }
    // Emptying _at keeps the offset from being added again if the object is assembled once more
    // from its fields.
    SetAnchoredPosition(AnchoredPosition() + std::exchange(_at, {}));
    Place();
}

void RectTransform::OnParentChanged()
{
    // The slot was given under the former parent and means nothing under the new one.
    _slot.reset();
    Place();
}

void RectTransform::SetSizeDelta(Vec2 delta)
{
    if (std::exchange(_size, delta) != delta)
        Place();
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    Object().SetLocalPosition({_reference + position, Object().LocalPosition().z});
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    _anchorMin = min;
    _anchorMax = max;
    Place();
}

void RectTransform::SetSlot(const Rect& slot)
{
    if (std::exchange(_slot, slot) != slot)
        Place();
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const
{
    return CanvasWalk::PlacementOf(Object()).Project(local);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const
{
    return CanvasWalk::PlacementOf(Object()).Unproject(screen);
}

Rect RectTransform::ScreenRect() const
{
    return CanvasWalk::PlacementOf(Object()).Cover(GetRect());
}

Rect RectTransform::ParentArea() const
{
    if (_slot)
        return *_slot;
    const auto parent = Object().Parent();
    const auto frame = parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
    return frame ? frame->GetRect() : Rect();
}

void RectTransform::Place()
{
    const Rect area = _margin.Inside(ParentArea());
    const Vec2 min = area.min + area.Size() * AnchorMin();
    const Vec2 span = area.Size() * (AnchorMax() - AnchorMin());

    // The anchored position is measured from _reference, so it must be read before that changes.
    // Writing it back then moves the object along with its anchors.
    const Vec2 anchored = AnchoredPosition(), reference = min + span * Pivot();
    if (std::exchange(_reference, reference) != reference)
        SetAnchoredPosition(anchored);
    // Children anchor in a rectangle that follows from pivot and size, so a mere move stops here.
    // Anchors 0 and 1 across an area 400 wide, with a size of -40, give 360.
    if (std::exchange(_actualSize, span + _size) == span + _size)
        return;

    PlaceChildren(Object());
    RequestLayout();
    if (const auto parent = Object().Parent()) {
        if (const auto frame = parent->GetComponent<RectTransform>())
            frame->RequestLayout();
    }
}

void RectTransform::PlaceChildren(const SceneObject& parent)
{
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const auto frame = parent.Child(i).GetComponent<RectTransform>();
        if (!frame)
            PlaceChildren(parent.Child(i));
        else if (frame->_anchorMin) // otherwise it is yet to be assembled
            frame->Place();
    }
}

void RectTransform::RequestLayout()
{
    // The flag keeps a frame from queueing twice before it settles. An inactive one is left out
    // and asks again on activation.
    if (Object().IsActive() && !std::exchange(_layoutRequested, true))
        PerRun<LayoutQueue>().waiting.emplace_back(this);
}

void RectTransform::SettleLayouts()
{
    // Each pass carries a change of size one level further; layouts that chase each other wait for the next frame.
    constexpr int MostPasses = 32;
    auto& [waiting, settling] = PerRun<LayoutQueue>();
    for (int pass = 0; pass < MostPasses && !waiting.empty(); ++pass) {
        // Requests made while settling go to the other list, so the one being looped over does not
        // grow.
        std::swap(waiting, settling);
        for (const auto& frame : settling) {
            if (frame)
                frame->Settle();
        }
        settling.clear();
    }
}

void RectTransform::Settle()
{
    // Cleared before the widgets run, so that a change they cause can queue this frame for the
    // next pass.
    _layoutRequested = false;
    ForEachLive<Widget>(Object(), [this](Widget& widget) {
        if (const auto content = _fit == SizeFit::None ? std::nullopt : widget.ContentSize())
            SetSizeDelta({FitsContent(0) ? content->x : _size.x, FitsContent(1) ? content->y : _size.y});
        widget.Arrange();
    });
}

} // namespace grellan
