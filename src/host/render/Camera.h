#pragma once

#include "host/scene/Component.h"

namespace grellan {

class Texture;

// Looks along its object's forward axis. Screen points are pixels and viewport points run from 0 to 1, both from the
// bottom left; their z is the distance in front of the camera.
class Camera : public Component {
    CLASS(Camera, Component);

public:
    // The main camera draws the screen. Any other draws only for Renderer::Snapshot.
    bool IsMain = false;
    bool Orthographic = false;
    float FieldOfView = 30;     // vertical, in degrees
    float OrthographicSize = 5; // half the height of the view
    float NearClip = 0.5f;
    float FarClip = 300;
    LayerMask Layers;
    Color Background = Colors::Clear;
    FIELDS(IsMain, Orthographic, FieldOfView, OrthographicSize, NearClip, FarClip, Layers, Background);

    // The main camera that became live last.
    static Ref<Camera> Main();

    // Conversions
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec2 ScreenToViewportPoint(Vec2 screen) const { return screen / PixelSize(); }
    // Rays start on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }
    Ray ViewportPointToRay(Vec2 viewport) const;

    // The view
    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    // Its height, in world units, at a distance in front of the camera.
    float ViewHeightAt(float distance) const;
    Mat4 WorldToView() const;
    Mat4 Projection(float aspect) const;
    Mat4 ViewProjection() const { return Projection(Aspect()) * WorldToView(); }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    Vec2 ViewSizeAt(float distance) const { return Vec2(Aspect(), 1) * ViewHeightAt(distance); }
};

} // namespace grellan
