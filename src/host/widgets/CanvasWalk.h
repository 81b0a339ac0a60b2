#pragma once

#include "host/scene/Component.h"
#include "host/widgets/paint/Placement.h"

#include <functional>

namespace grellan {

class Canvas;
class Painter;
class Widget;

// Calls back with each live component of an object that is a T. Components may be added meanwhile.
template <class T>
void ForEachLive(const SceneObject& object, const auto& visit)
{
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        if (T* match = component->IsLive() ? dynamic_cast<T*>(component) : nullptr)
            visit(*match);
    }
}

// Goes through the active objects of a canvas from back to front, to paint them or to find those under a point.
class CanvasWalk {
public:
    static void Paint(const Canvas& canvas, Painter& painter);
    // Calls back with each widget that painting would reach, in the same order and placed as it would be painted.
    static void Survey(const Canvas& canvas, const std::function<void(Widget&, const Placement&)>& visit);
    static void Raycast(const Canvas& canvas, Vec2 screen, std::vector<Ref<SceneObject>>& hits);
    // Whether a ray cast there would list the object, without walking through all the others.
    static bool Catches(const SceneObject& object, Vec2 screen);
    static Placement PlacementOf(const SceneObject& object, bool forPainting = false);

private:
    static void Walk(SceneObject& object, const Placement& placement, const auto& visit);
    static Placement Enter(const SceneObject& child, Placement placement);
    static Placement Within(const SceneObject& parent, Placement placement);
    static bool IsCaught(const SceneObject& object, const Placement& placement, Vec2 screen);
};

} // namespace grellan
