#include "host/render/Renderer.h"

#include "host/platform/Screen.h"
#include "host/platform/Window.h"
#include "host/render/Camera.h"
#include "host/render/Light.h"
#include "host/render/Outline.h"
#include "host/render/gl/FlatPainter.h"
#include "host/render/gl/MeshPainter.h"
#include "host/render/gl/RenderTarget.h"
#include "host/render/pipeline/Dilation.h"

#include <malloc.h>

namespace grellan {
namespace {

// The software driver frees a few megabytes at the top of the heap in every frame and takes them again in the
// next. Given back each time, they come back as fresh pages, and faulting them in cost a sixth of a dragged frame.
void KeepFreedMemory()
{
    constexpr int KeptBytes = 64 << 20;
    mallopt(M_TRIM_THRESHOLD, KeptBytes);
}

// Every GL object of the run. It is made after the context, and so dies before it.
struct Gpu {
    Gpu()
    {
        if (InSoftware)
            KeepFreedMemory();
    }

    // Smooth edges would take half of a frame's time on the processor. The picture in the window goes without them
    // there; icons and snapshots, made once, keep them.
    const bool InSoftware = GlRasterisesInSoftware();
    const int ScreenSamples = InSoftware ? 0 : RenderTarget::SmoothEdges;
    MeshPainter Meshes;
    FlatPainter Overlay;
    std::optional<RenderTarget> ScreenTarget, SnapshotTarget;
};

Gpu& TheGpu()
{
    Window::EnsureContext();
    return PerRun<Gpu>();
}

void Clear(Color background)
{
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

const RenderTarget& Prepare(std::optional<RenderTarget>& target, Int2 size, int samples, Color background)
{
    if (!target || !target->Fits(size.x, size.y, samples))
        target.emplace(size.x, size.y, samples);
    target->Bind();
    Clear(background);
    return *target;
}

void PrepareWindow(Int2 size, Color background)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    Clear(background);
}

// Whether one of the items has the same silhouette: the same mesh in the same place.
bool HasTwinAmong(std::span<const DrawItem> items, const DrawItem& item)
{
    constexpr float Tolerance = 1e-4f;
    return std::ranges::any_of(items, [&](const DrawItem& other) {
        float difference = 0;
        for (int column = 0; column < 4; ++column)
            difference += glm::distance(other.Transform[column], item.Transform[column]);
        return other.Mesh == item.Mesh && difference < Tolerance;
    });
}

} // namespace

void Renderer::DrawFrame()
{
    DrawInWindow(Camera::Main().Get());
}

void Renderer::DrawOverlayAlone(FramePace pace)
{
    DrawInWindow(nullptr, pace);
}

// Samples are drawn off screen, resolved and copied to the window. A picture without them is drawn straight into the
// window, since in software the copy alone took an eighth of the processor that a town at rest costs.
void Renderer::DrawInWindow(const Camera* camera, FramePace pace)
{
    const bool sampled = TheGpu().ScreenSamples > 0;
    ComposeFrame(camera, pace, sampled ? Canvas::Target : Canvas::Window);
    if (sampled)
        TheGpu().ScreenTarget->CopyToScreen();
}

bool Renderer::DrawsInSoftware()
{
    return TheGpu().InSoftware;
}

Texture Renderer::Screenshot()
{
    ComposeFrame(Camera::Main().Get(), FramePace::Complete, Canvas::Target);
    return TheGpu().ScreenTarget->ReadBack();
}

Texture Renderer::Snapshot(const Camera& camera, Int2 size)
{
    const View view = ViewOf(camera, size);
    return Snapshot(view, ItemsSeenBy(camera, view), size, camera.Background);
}

Texture Renderer::Snapshot(const View& view, std::span<const DrawItem> items, Int2 size, Color background)
{
    std::vector<DrawItem> outlined;
    if (view.OutlineWidth > 0 && background.a == 0)
        std::ranges::copy_if(items, std::back_inserter(outlined),
                             [](const DrawItem& item) { return item.Outline.has_value(); });
    const auto differs = [&](const DrawItem& item) { return item.Outline != outlined.front().Outline; };
    if (outlined.empty() || std::ranges::any_of(outlined, differs))
        return Paint(view, items, size, background);

    // An icon's one outline is grown from its pixels, which is far cheaper than drawing a fine mesh again and again.
    View plain = view;
    plain.OutlineWidth = 0;
    const Texture picture = Paint(plain, items, size, background);
    const auto addsNothing = [&](const DrawItem& item) { return HasTwinAmong(outlined, item); };
    const Texture mask = std::ranges::all_of(items, addsNothing) ? picture : Paint(plain, outlined, size, background);
    return OverDilated(picture, mask, view.OutlineWidth, *outlined.front().Outline);
}

Texture Renderer::Paint(const View& view, std::span<const DrawItem> items, Int2 size, Color background)
{
    Gpu& gpu = TheGpu();
    const RenderTarget& target = Prepare(gpu.SnapshotTarget, size, RenderTarget::SmoothEdges, background);
    gpu.Meshes.Draw(view, items, size, _stats);
    target.Resolve();
    return target.ReadBack();
}

Texture Renderer::DeferredSnapshot(const Camera& camera, Int2 size)
{
    const View view = ViewOf(camera, size);
    const auto seen = ItemsSeenBy(camera, view);
    std::vector<DrawItem> items(seen.begin(), seen.end());
    // Items only borrow their materials, from renderers that may be gone by then.
    std::vector<std::vector<std::shared_ptr<Material>>> materials;
    for (const DrawItem& item : items)
        materials.emplace_back(item.Materials.begin(), item.Materials.end());

    return {size.x, size.y, [view, items, materials, size, background = camera.Background]() mutable {
                for (std::size_t i = 0; i < items.size(); ++i)
                    items[i].Materials = materials[i];
                return PerRun<Renderer>().Snapshot(view, items, size, background);
            }};
}

View Renderer::ViewOf(const Camera& camera, Int2 size)
{
    const auto outlines = camera.GetComponent<OutlineRenderer>();
    return {.WorldToView = camera.WorldToView(),
            .Projection = camera.Projection(static_cast<float>(size.x) / size.y),
            .OutlineWidth = outlines && outlines->IsEnabled() ? outlines->DilationSteps : 0.0f};
}

std::span<const DrawItem> Renderer::ItemsSeenBy(const Camera& camera, const View& view)
{
    _items.clear();
    for (const Drawable* drawable : Drawable::All()) {
        if (!camera.Layers.Contains(drawable->Object().GetLayer()))
            continue;
        const std::size_t first = _items.size();
        drawable->Describe(view, _items);
        if (view.OutlineWidth > 0)
            for (DrawItem& item : std::span(_items).subspan(first))
                item.Outline = OutlineTarget::ColorAround(*drawable);
    }
    return _items;
}

void Renderer::ComposeFrame(const Camera* camera, FramePace pace, Canvas canvas)
{
    FlatPainter& overlay = TheGpu().Overlay;
    overlay.Begin(Screen::Size(), pace);
    if (_overlay)
        _overlay(overlay);
    // Icons that the overlay has just asked for are rendered once, and are no part of what a frame costs.
    _stats = {};
    DrawWorld(camera, canvas);
    overlay.Draw(_stats);
}

void Renderer::DrawWorld(const Camera* camera, Canvas canvas)
{
    const Int2 size = glm::max(Screen::Size(), 1);
    const Color background = camera ? camera->Background.WithAlpha(1) : Colors::Black;
    Gpu& gpu = TheGpu();
    const RenderTarget* target = nullptr;
    if (canvas == Canvas::Window)
        PrepareWindow(size, background);
    else
        target = &Prepare(gpu.ScreenTarget, size, gpu.ScreenSamples, background);
    if (camera) {
        View view = ViewOf(*camera, size);
        view.Lighting = Light::Current();
        view.Shadows = true;
        gpu.Meshes.Draw(view, ItemsSeenBy(*camera, view), size, _stats);
    }
    if (target)
        target->Resolve();
}

} // namespace grellan
