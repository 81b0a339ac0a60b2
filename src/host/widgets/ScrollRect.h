#pragma once

#include "host/widgets/Control.h"
#include "host/widgets/pointer/PointerHandlers.h"

namespace grellan {

// A window onto a longer child, which follows the finger, glides on and springs back from beyond its ends.
class ScrollRect : public Control, public IDragHandler, public IWheelHandler {
    CLASS(ScrollRect, Control);

public:
    // The first child unless the scene names another.
    RectTransform& Content() const;

    // How far it is scrolled from the top or the left, and how far it can be.
    float Offset() const { return _offset; }
    float Range() const;
    void ScrollTo(float offset);
    // Scrolls as little as it takes to show something inside the content.
    void Reveal(const RectTransform& item);

    void StopMovement() { _velocity = 0; }
    // Stops, and ignores the finger for the rest of this drag.
    void CancelDrag();

private:
    void Tick() override;
    void OnDeactivated() override { CancelDrag(); }
    void Arrange() override;
    bool ClipsChildren() const override { return true; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _grip.reset(); }
    void OnWheel(float notches) override;

    int Axis() const { return _horizontal ? 0 : 1; }
    float Forwards() const { return _horizontal ? -1 : 1; }
    float Along(Vec2 screen) const { return Forwards() * Frame().ScreenToLocal(screen)[Axis()]; }
    float Limited(float offset) const { return std::clamp(offset, 0.0f, Range()); }
    void SetOffset(float offset);

    Ref<SceneObject> _content;
    bool _horizontal = false;
    FIELDS(_content, _horizontal);

    float _offset = 0;
    float _velocity = 0;
    bool _gliding = false;
    std::optional<float> _grip; // the offset less the finger's place, during a drag
};

} // namespace grellan
