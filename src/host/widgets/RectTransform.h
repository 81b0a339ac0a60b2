#pragma once

#include "host/scene/Component.h"
#include "host/widgets/layout/Alignment.h"

namespace grellan {

enum class SizeFit { None, Width, Height, Both };

// A rectangle anchored in its parent's, with y up. The object's local position is where the pivot lies, so moving the
// object and changing the anchored position are the same thing. An object without one passes its parent's on.
class RectTransform : public Component {
    CLASS(RectTransform, Component);

public:
    // The object's own, added if it has none.
    static RectTransform& Of(SceneObject& object);

    // The rectangle in the object's own space.
    Rect GetRect() const { return {-Pivot() * _actualSize, (1.0f - Pivot()) * _actualSize}; }
    Vec2 Size() const { return _actualSize; }
    float Width() const { return _actualSize.x; }
    float Height() const { return _actualSize.y; }
    void SetSize(Vec2 size) { SetSizeDelta(_size + size - _actualSize); }
    // What the size adds to the span between the anchors.
    Vec2 SizeDelta() const { return _size; }
    void SetSizeDelta(Vec2 delta);

    Vec2 AnchoredPosition() const { return Vec2(Object().LocalPosition()) - _reference; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 Pivot() const { return _pivot.value_or(PointOf(_anchor)); }
    Vec2 AnchorMin() const { return _anchorMin.value_or(PointOf(_anchor)); }
    Vec2 AnchorMax() const { return _anchorMax.value_or(AnchorMin()); }
    void SetAnchors(Vec2 min, Vec2 max);

    // To and from pixels, on a canvas of any kind.
    Vec2 LocalToScreen(Vec2 local = {}) const;
    Vec2 ScreenToLocal(Vec2 screen) const;
    Rect ScreenRect() const;

    // Layouts settle before anything is drawn or hit; call this to read their result sooner.
    static void SettleLayouts();
    void RequestLayout();

    // For layouts: the room it asks for, whether it takes any it can get, and the area it is given to anchor in.
    bool JoinsLayout() const { return !_ignoreLayout; }
    Vec2 WantedSize() const { return _size + _margin.Total(); }
    bool Stretches(int axis) const { return AnchorMin()[axis] != AnchorMax()[axis]; }
    bool FitsContent(int axis) const
    {
        return _fit == SizeFit::Both || _fit == (axis ? SizeFit::Height : SizeFit::Width);
    }
    void SetSlot(const Rect& slot);

private:
    void OnAssembled() override;
    void OnActivated() override { RequestLayout(); }
    void OnParentChanged() override;
    void OnChildrenChanged() override { RequestLayout(); }

    Rect ParentArea() const;
    void Place();
    static void PlaceChildren(const SceneObject& parent);
    void Settle();

    Alignment _anchor = Alignment::Center;
    Vec2 _size{0}; // in a scene file, 0 fills the parent along that axis
    Vec2 _at{0};
    Insets _margin;
    SizeFit _fit = SizeFit::None;
    bool _ignoreLayout = false;
    std::optional<Vec2> _pivot, _anchorMin, _anchorMax;
    Vec2 _reference{0}; // where the anchors put the pivot
    FIELDS(_anchor, _size, _at, _margin, _fit, _ignoreLayout, _pivot, _anchorMin, _anchorMax, _reference);

    Vec2 _actualSize{0};
    std::optional<Rect> _slot;
    bool _layoutRequested = false;
};

} // namespace grellan
