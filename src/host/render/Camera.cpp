/*
 * Converts points between world, viewport and screen, and builds the view and projection matrices.
 * Screen conversions are viewport conversions scaled by the pixel size, and those in turn rest on
 * the size of the view at a distance. Live cameras stand in a per-run list in order of activation,
 * which Main searches from the end.
 */
#include "host/render/Camera.h"

#include "host/platform/Screen.h"
#include "host/render/Texture.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <ranges>

namespace grellan {
namespace {

struct LiveCameras : std::vector<Camera*> {};

} // namespace

Ref<Camera> Camera::Main()
{
    for (Camera* camera : std::views::reverse(PerRun<LiveCameras>()))
        if (camera->IsMain)
            return camera;
    return {};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const
{
    return WorldToViewportPoint(world) * Vec3(PixelSize(), 1);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const
{
    // For a unit quaternion the conjugate is the inverse, so this undoes the camera's rotation.
    const Vec3 local = glm::conjugate(Object().Rotation()) * (world - Object().Position());
    const Vec2 size = ViewSizeAt(local.z);
    // A perspective view has no height at distance 0, hence the guard. Behind such a camera the
    // size is negative and x and y come out mirrored, so callers should look at z first.
    return {size.y != 0 ? Vec2(local) / size + 0.5f : Vec2(0), local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const
{
    return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const
{
    return Object().Position() +
           Object().Rotation() * Vec3((Vec2(viewport) - 0.5f) * ViewSizeAt(viewport.z), viewport.z);
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const
{
    const Vec3 direction = Orthographic ? Axis::Forward : glm::normalize(Vec3((viewport - 0.5f) * ViewSizeAt(1), 1));
    return {ViewportToWorldPoint({viewport, NearClip}), Object().Rotation() * direction};
}

Vec2 Camera::PixelSize() const
{
    return Screen::Size();
}

float Camera::ViewHeightAt(float distance) const
{
    // With a field of view of 30 degrees, a distance of 10 gives 2 * 10 * tan(15°), about 5.36. An
    // orthographic size of 5 gives 10 at any distance.
    return 2 * (Orthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) / 2));
}

Mat4 Camera::WorldToView() const
{
    const Quat back = glm::conjugate(Object().Rotation());
    // The inverse of the object's rotation and position. Its scale is left out, so scaling the
    // object does not distort the view.
    return Compose(back * -Object().Position(), back, Vec3(1));
}

Mat4 Camera::Projection(float aspect) const
{
    if (!Orthographic)
        return glm::perspectiveLH_NO(glm::radians(FieldOfView), aspect, NearClip, FarClip);
    const Vec2 half = Vec2(aspect, 1) * OrthographicSize;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip);
}

void Camera::OnActivated()
{
    PerRun<LiveCameras>().push_back(this);
}

void Camera::OnDeactivated()
{
    std::erase(PerRun<LiveCameras>(), this);
}

} // namespace grellan
