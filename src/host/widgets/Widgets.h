#pragma once

#include "host/scene/SceneObject.h"

namespace grellan {

class DrawList;
enum class FramePace;

// All the canvases together. Points are pixels from the bottom left.
class Widgets {
public:
    // The objects that catch a pointer there, topmost first. Valid until the next ray cast.
    static std::span<const Ref<SceneObject>> Raycast(Vec2 screen);
    static Ref<SceneObject> TopmostAt(Vec2 screen);
    static bool IsOverUI(Vec2 screen) { return !Raycast(screen).empty(); }
    static bool IsPointerOverUI();

    // For the host
    static void Start();
    static void RoutePointer();
    static void Settle();
    static const DrawList& Paint(FramePace pace);
};

} // namespace grellan
