/*
 * Keeps the run's active canvases in drawing order and fits those that cover the screen to its
 * size. Mode, camera and scale are taken from the outermost canvas, so a nested one follows its
 * root. FollowScreen sets the frame and the pose in the world, while RootPlacement gives the
 * matrix from canvas units to pixels that painting and hit tests start from.
 */
#include "host/widgets/Canvas.h"

#include "host/platform/Screen.h"
#include "host/widgets/CanvasScaler.h"
#include "host/widgets/paint/Placement.h"

namespace grellan {
namespace {

struct LiveCanvases {
    std::vector<Canvas*> backToFront;
};

// False sorts before true, so canvases in the world come first, and the sort order decides within
// each group.
auto Depth(const Canvas* canvas)
{
    return std::pair(canvas->Mode() != CanvasMode::World, canvas->SortOrder());
}

} // namespace

std::span<Canvas* const> Canvas::BackToFront()
{
    // The span looks into the live list, so it must not be kept across the activation or
    // deactivation of a canvas.
    return PerRun<LiveCanvases>().backToFront;
}

void Canvas::OnAssembled()
{
    Base::OnAssembled();
    FollowScreen();
}

void Canvas::OnActivated()
{
    auto& canvases = PerRun<LiveCanvases>().backToFront;
    // Needs the list to be sorted already; among equals, the canvas activated last is drawn in
    // front.
    canvases.insert(std::ranges::upper_bound(canvases, Depth(this), {}, Depth), this);
    FollowScreen();
}

void Canvas::OnDeactivated()
{
    std::erase(PerRun<LiveCanvases>().backToFront, this);
}

const Canvas& Canvas::Root() const
{
    // The search starts at the parent, as from its own object it would find this canvas again.
    const auto parent = Object().Parent();
    const auto outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

Ref<Camera> Canvas::WorldCamera() const
{
    const Canvas& root = Root();
    if (root._mode == CanvasMode::Overlay)
        return {};
    return root._camera ? root._camera : Camera::Main();
}

float Canvas::ScaleFactor() const
{
    const auto scaler = Root().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactor() : 1;
}

void Canvas::FollowScreen()
{
    if (_mode == CanvasMode::World || !IsRoot())
        return;
    // Half the size in canvas units: 540 x 960 pixels at a scale of 0.5 make a half of 540 x 960,
    // a canvas of 1080 x 1920.
    const Vec2 pixels = Screen::Size(), half = pixels / (2 * ScaleFactor());
    Frame().SetSlot({-half, half});

    if (const auto camera = WorldCamera()) {
        const SceneObject& eye = camera->Object();
        Object().SetPosition(eye.Position() + eye.Forward() * _planeDistance);
        Object().SetRotation(eye.Rotation());
        // Makes the canvas as high as the view at that distance: a view 10 high and a canvas of
        // 1920 units give 10 / 1920.
        Object().SetLocalScale(camera->ViewHeightAt(_planeDistance) / (2 * half.y));
    } else {
        // Also the way of a camera canvas that finds no camera. One world unit is one pixel here.
        Object().SetPosition({pixels / 2.0f, 0});
        Object().SetLocalScale(ScaleFactor());
    }
}

Placement Canvas::RootPlacement() const
{
    const Vec3 middle(Vec2(Screen::Size()) / 2.0f, 0);
    Placement placement;
    if (_mode != CanvasMode::World) {
        placement.CanvasScale = ScaleFactor();
        // Leaves out the camera, as a canvas that covers the screen has its centre in the middle
        // of it anyway.
        placement.ToScreen = Compose(middle, NoRotation, Vec3(placement.CanvasScale));
    } else if (const auto camera = WorldCamera()) {
        // The leftmost matrix takes -1 to 1 into pixels: on a screen 1080 wide, -1 becomes 540 -
        // 540 = 0 and 1 becomes 1080.
        placement.ToScreen = Compose(middle, NoRotation, middle) * camera->ViewProjection() * Object().LocalToWorld();
    } else {
        // No point gets a place on the screen without a camera.
        placement.ToScreen = Mat4(0);
    }
    return placement;
}

} // namespace grellan
