#pragma once

#include "host/render/Camera.h"
#include "host/widgets/Widget.h"

namespace grellan {

enum class CanvasMode {
    Overlay, // covers the screen; its objects' world positions are pixels
    Camera,  // covers the screen, and stands in the world at a distance before a camera
    World,   // stands where its object is
};

// The root of a tree of widgets. Canvases are drawn over the 3D picture by sort order, those in the world first.
// A canvas inside another only gives its branch a sort order of its own.
class Canvas : public Widget {
    CLASS(Canvas, Widget);

public:
    CanvasMode Mode() const { return Root()._mode; }
    int SortOrder() const { return _sortOrder; }
    float PlaneDistance() const { return Root()._planeDistance; }
    // The main camera unless another is set; none for an overlay.
    Ref<Camera> WorldCamera() const;
    void SetWorldCamera(Ref<Camera> camera) { _camera = std::move(camera); }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    // Pixels a unit, on a canvas that covers the screen.
    float ScaleFactor() const;

    // The point of the canvas under a pixel. Unlike the camera's answer, it holds in a frame that has moved the camera.
    Vec3 ScreenToWorld(Vec2 screen) const { return Object().TransformPoint({Frame().ScreenToLocal(screen), 0}); }

    // For the host
    static std::span<Canvas* const> BackToFront();
    bool IsRoot() const { return &Root() == this; }
    void FollowScreen();
    Placement RootPlacement() const;

private:
    void OnAssembled() override;
    void OnActivated() override;
    void OnDeactivated() override;

    const Canvas& Root() const;

    CanvasMode _mode = CanvasMode::Overlay;
    int _sortOrder = 0;
    float _planeDistance = 10;
    Ref<Camera> _camera;
    FIELDS(_mode, _sortOrder, _planeDistance, _camera);
};

} // namespace grellan
