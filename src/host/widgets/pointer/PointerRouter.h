#pragma once

#include "host/scene/Component.h"
#include "host/widgets/pointer/PointerHandlers.h"

namespace grellan {

// Turns each frame's input into calls of the pointer handlers.
class PointerRouter {
public:
    void Update();

private:
    void Press();
    void Move();
    void Release();
    void LetGoOfPressed();

    PointerEvent _event;
    Ref<SceneObject> _pressed, _clicked, _dragged;
    bool _dragging = false;
};

} // namespace grellan
