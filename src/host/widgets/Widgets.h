#pragma once

#include "host/scene/SceneObject.h"
#include "host/widgets/Graphic.h"

namespace grellan {

class DrawList;
enum class FramePace;

// A graphic as a drawing would show it: the pixels it paints, before any clipping, which its clip then cuts.
struct Sighting {
    Ref<grellan::Graphic> Graphic;
    std::vector<Rect> Areas;
    std::optional<Rect> Clip;
    float Alpha = 1;
};

// All the canvases together. Points are pixels from the bottom left.
class Widgets {
public:
    // The objects that catch a pointer there, topmost first. Valid until the next ray cast.
    static std::span<const Ref<SceneObject>> Raycast(Vec2 screen);
    static Ref<SceneObject> TopmostAt(Vec2 screen);
    static bool IsOverUI(Vec2 screen) { return !Raycast(screen).empty(); }
    static bool IsPointerOverUI();
    // Every graphic that the next drawing would paint, from back to front, with its layout settled.
    static std::vector<Sighting> InPaintOrder();

    // For the host
    static void Start();
    static void RoutePointer();
    static void Settle();
    static const DrawList& Paint(FramePace pace);
};

} // namespace grellan
