#pragma once

#include "host/widgets/RectTransform.h"

namespace grellan {

class Painter;
struct Placement;

// A component that takes part in a canvas. Its object always has a RectTransform, which fills the parent unless the
// scene says otherwise.
class Widget : public Component {
    CLASS(Widget, Component);

public:
    RectTransform& Frame() const { return *_frame; }

protected:
    void OnAssembled() override;
    void OnActivated() override { _frame->RequestLayout(); }

private:
    friend class CanvasWalk;
    friend class RectTransform;

    // Layout: the room that its content wants, and the placing of that content once its own size is known.
    virtual std::optional<Vec2> ContentSize() { return {}; }
    virtual void Arrange() {}

    // Changes how its object and everything below it is shown and hit.
    virtual void Affect(Placement&) const {}
    virtual bool ClipsChildren() const { return false; }
    virtual void Paint(Painter&) {}
    // Whether it catches a pointer at this point of its own space.
    virtual bool Catches(Vec2) const { return false; }

    Ref<RectTransform> _frame;
};

} // namespace grellan
