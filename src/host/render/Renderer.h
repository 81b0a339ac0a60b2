#pragma once

#include "host/render/Overlay.h"
#include "host/render/View.h"

#include <functional>

namespace grellan {

// Turns the scene into pictures; reach it with PerRun<Renderer>(). GL is first touched when one is asked for.
class Renderer {
public:
    // The window: the main camera's picture, and the overlay on top of it.
    void DrawFrame();
    // For an overlay that hides everything. A screen that will stay as it is drawn waits for all of its pictures.
    void DrawOverlayAlone(FramePace pace = FramePace::Live);
    void SetOverlay(std::function<void(OverlayPainter&)> paint) { _overlay = std::move(paint); }
    const FrameStats& Stats() const { return _stats; }
    // Whether the driver draws on the processor, which makes every frame dear.
    static bool DrawsInSoftware();
    // The same picture with nothing missing, as a texture.
    Texture Screenshot();

    // Off-screen pictures. A camera's are taken in plain daylight and without shadows, whatever the time of day.
    Texture Snapshot(const Camera& camera, Int2 size);
    Texture Snapshot(const View& view, std::span<const DrawItem> items, Int2 size, Color background);
    // What the camera sees now, painted only when its pixels are first needed.
    Texture DeferredSnapshot(const Camera& camera, Int2 size);

private:
    static View ViewOf(const Camera& camera, Int2 size);
    Texture Paint(const View& view, std::span<const DrawItem> items, Int2 size, Color background);
    std::span<const DrawItem> ItemsSeenBy(const Camera& camera, const View& view);
    // Where a frame is drawn: the screen's off-screen picture, or the window itself
    enum class Canvas { Target, Window };
    void DrawInWindow(const Camera* camera, FramePace pace = FramePace::Live);
    void ComposeFrame(const Camera* camera, FramePace pace, Canvas canvas);
    void DrawWorld(const Camera* camera, Canvas canvas);

    std::function<void(OverlayPainter&)> _overlay;
    std::vector<DrawItem> _items;
    FrameStats _stats;
};

} // namespace grellan
