/*
 * Runs all canvases as one: it settles their layouts, then walks them from back to front to paint,
 * list or hit-test their widgets. Every walk settles first, because positions are only right once
 * pending layout is done. The painter and the list of hits are shared through PerRun, so a result
 * returned by reference or span lasts only until the next call that refills it.
 */
#include "host/widgets/Widgets.h"

#include "host/data/ClassRegistry.h"
#include "host/input/Input.h"
#include "host/render/Renderer.h"
#include "host/widgets/Button.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/CanvasScaler.h"
#include "host/widgets/CanvasWalk.h"
#include "host/widgets/FaceCamera.h"
#include "host/widgets/Image.h"
#include "host/widgets/InputField.h"
#include "host/widgets/ScrollRect.h"
#include "host/widgets/Slider.h"
#include "host/widgets/layout/LayoutGroup.h"
#include "host/widgets/paint/Painter.h"
#include "host/widgets/pointer/PointerRouter.h"

namespace grellan {
namespace {

// Outlives the call to Raycast, which returns a view of it.
struct RaycastResults {
    std::vector<Ref<SceneObject>> hits;
};

} // namespace

void Widgets::Start()
{
    ClassRegistry::Add<RectTransform, Canvas, CanvasScaler, CanvasGroup, FaceCamera, Image, Text, Button, Slider,
                       InputField, ScrollRect, Row, Column, GridLayout>();
    PerRun<Fonts>(); // A missing font stops the run here, with its message.
    // Only registered here; the canvases are painted each time the renderer runs this callback.
    PerRun<Renderer>().SetOverlay(
        [](OverlayPainter& overlay) { overlay.PaintOnScreen(Paint(overlay.Pace()), Mat4(1)); });
}

void Widgets::RoutePointer()
{
    // The pointer must meet widgets where they are now, not where they were before the latest
    // changes.
    Settle();
    PerRun<PointerRouter>().Update();
}

void Widgets::Settle()
{
    // Canvases go first, so that whatever this changes in them is settled in the same call.
    for (Canvas* canvas : Canvas::BackToFront())
        canvas->FollowScreen();
    RectTransform::SettleLayouts();
}

const DrawList& Widgets::Paint(FramePace pace)
{
    Settle();
    Painter& painter = PerRun<Painter>();
    painter.BeginFrame(pace);
    for (const Canvas* canvas : Canvas::BackToFront())
        CanvasWalk::Paint(*canvas, painter);
    return painter.List();
}

std::vector<Sighting> Widgets::InPaintOrder()
{
    Settle();
    std::vector<Sighting> sightings;
    for (const Canvas* canvas : Canvas::BackToFront()) {
        CanvasWalk::Survey(*canvas, [&](Widget& widget, const Placement& placement) {
            auto* graphic = dynamic_cast<Graphic*>(&widget);
            // Widgets that draw nothing themselves, such as layout groups, are passed over, as are
            // fully transparent graphics.
            if (!graphic || graphic->Alpha() <= 0)
                return;
            // Alphas multiply: a graphic at 0.5 under a placement at 0.5 counts as 0.25. The
            // reference stays good because nothing is appended while its areas are filled in.
            Sighting& seen = sightings.emplace_back(graphic, std::vector<Rect>{}, placement.Clip,
                                                    placement.Alpha * graphic->Alpha());
            for (const Rect& area : graphic->DrawnAreas())
                seen.Areas.push_back(placement.Cover(area));
        });
    }
    return sightings;
}

std::span<const Ref<SceneObject>> Widgets::Raycast(Vec2 screen)
{
    RectTransform::SettleLayouts();
    auto& hits = PerRun<RaycastResults>().hits;
    hits.clear();
    for (const Canvas* canvas : Canvas::BackToFront())
        CanvasWalk::Raycast(*canvas, screen, hits);
    // The walk adds hits from back to front, and callers want the topmost first.
    std::ranges::reverse(hits);
    return hits;
}

Ref<SceneObject> Widgets::TopmostAt(Vec2 screen)
{
    const auto hits = Raycast(screen);
    // Returns a reference of its own, which a later ray cast does not overwrite.
    return hits.empty() ? nullptr : hits.front();
}

bool Widgets::IsPointerOverUI()
{
    return IsOverUI(Input::PointerPosition());
}

} // namespace grellan
