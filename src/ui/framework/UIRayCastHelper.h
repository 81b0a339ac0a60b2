#pragma once

#include "host/input/Input.h"
#include "host/scene/SceneObject.h"

namespace grellan {

// What of the interface lies under a finger.
struct UIRayCastHelper {
    // Anything at all, under this touch
    static bool IsTouchOverUI(const Touch& touch);
    // This very element, under the pointer, even if others cover it
    static bool IsTouchOverUI(const Ref<SceneObject>& element);
};

} // namespace grellan
