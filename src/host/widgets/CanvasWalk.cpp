/*
 * Walks the objects of a canvas from parent to child and carries a placement along, which gathers
 * transform, clip, alpha and raycast blocking. Paint, Survey and Raycast share Walk and differ in
 * what they do at an object and when they leave out a branch. Enter adds what an object does to
 * itself and its branch, and Within adds what it does to its children alone. PlacementOf builds
 * the same placement for a single object by going up to its root canvas first.
 */
#include "host/widgets/CanvasWalk.h"

#include "host/core/Logger.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/MeshModifier.h"
#include "host/widgets/paint/Painter.h"

namespace grellan {

namespace {

bool LetsThrough(const Placement& placement, Vec2 screen)
{
    return placement.BlocksRaycasts && (!placement.Clip || placement.Clip->Contains(screen));
}

} // namespace
namespace {

// Shadows and outlines reach this far beyond a widget's rectangle.
constexpr float Overhang = 60;

// The margin lets a widget just outside still be painted for its shadow: one from 0 to 100 is
// tested as -60 to 160.
bool IsInSight(const Widget& widget, const Placement& placement)
{
    const Rect area = widget.Frame().GetRect();
    return placement.IsShown() && placement.InSight({area.min - Overhang, area.max + Overhang});
}

} // namespace

// The visitor answers whether to go on below the object.
void CanvasWalk::Walk(SceneObject& object, const Placement& placement, const auto& visit)
{
    if (!visit(object, placement) || object.ChildCount() == 0)
        return;
    // Worked out once and copied for each child, so siblings do not affect each other.
    const Placement inside = Within(object, placement);
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        // A child with a canvas of its own is left out, because that canvas is walked separately,
        // at its own sort order.
        if (child.IsActive() && !child.GetComponent<Canvas>())
            Walk(child, Enter(child, inside), visit);
    }
}

void CanvasWalk::Paint(const Canvas& canvas, Painter& painter)
{
    Walk(canvas.Object(), PlacementOf(canvas.Object(), true), [&](SceneObject& object, const Placement& placement) {
        // Alpha is multiplied on the way down, so nothing below could show either.
        if (placement.Alpha <= 0)
            return false;
        painter.BeginObject(placement);
        // All modifiers are handed over before the first widget paints, wherever they stand among
        // the components.
        ForEachLive<MeshModifier>(object, [&](MeshModifier& modifier) { painter.AddModifier(modifier); });
        ForEachLive<Widget>(object, [&](Widget& widget) {
            // Skips just this widget: the children may lie outside its rectangle and are still
            // visited.
            if (!IsInSight(widget, placement))
                return;
            Guarded([&] { widget.Paint(painter); });
            painter.EndGraphic();
        });
        return true;
    });
}

void CanvasWalk::Survey(const Canvas& canvas, const std::function<void(Widget&, const Placement&)>& visit)
{
    Walk(canvas.Object(), PlacementOf(canvas.Object(), true), [&](SceneObject& object, const Placement& placement) {
        if (placement.Alpha <= 0)
            return false;
        ForEachLive<Widget>(object, [&](Widget& widget) {
            if (IsInSight(widget, placement))
                visit(widget, placement);
        });
        return true;
    });
}

void CanvasWalk::Raycast(const Canvas& canvas, Vec2 screen, std::vector<Ref<SceneObject>>& hits)
{
    Walk(canvas.Object(), PlacementOf(canvas.Object()), [&](SceneObject& object, const Placement& placement) {
        // Blocking and clipping are inherited, so a miss here rules out the whole branch.
        if (!LetsThrough(placement, screen))
            return false;
        if (IsCaught(object, placement, screen))
            hits.emplace_back(&object);
        return true;
    });
}

bool CanvasWalk::Catches(const SceneObject& object, Vec2 screen)
{
    if (!object.IsActive())
        return false;
    // Holds the clips and blocking of the objects above as well, so one test answers for the whole
    // chain.
    const Placement placement = PlacementOf(object);
    return LetsThrough(placement, screen) && IsCaught(object, placement, screen);
}

Placement CanvasWalk::PlacementOf(const SceneObject& object, bool forPainting)
{
    const auto canvas = object.GetComponent<Canvas>();
    const auto parent = object.Parent();
    // A nested canvas goes on to its parent like any other object and inherits its placement; only
    // a root canvas, or an object without a parent, starts afresh.
    if (parent && !(canvas && canvas->IsRoot()))
        return Enter(object, Within(*parent, PlacementOf(*parent, forPainting)));

    Placement placement = canvas ? canvas->RootPlacement() : Placement();
    // Has to be set before Affect, which a button answers differently for painting.
    placement.ForPainting = forPainting;
    ForEachLive<Widget>(object, [&](const Widget& widget) { widget.Affect(placement); });
    return placement;
}

Placement CanvasWalk::Enter(const SceneObject& child, Placement placement)
{
    // Comes before Affect, so that what a widget does to the matrix, such as a button's dip, is in
    // its own object's units.
    placement.ToScreen *= Compose(child.LocalPosition(), child.LocalRotation(), child.LocalScale());
    ForEachLive<Widget>(child, [&](const Widget& widget) { widget.Affect(placement); });
    return placement;
}

Placement CanvasWalk::Within(const SceneObject& parent, Placement placement)
{
    ForEachLive<Widget>(parent, [&](const Widget& widget) {
        if (widget.ClipsChildren())
            placement.ClipTo(widget.Frame().GetRect());
    });
    return placement;
}

bool CanvasWalk::IsCaught(const SceneObject& object, const Placement& placement, Vec2 screen)
{
    bool caught = false;
    // Unproject needs a placement that is shown, so the test comes first.
    if (placement.IsShown()) {
        const Vec2 local = placement.Unproject(screen);
        ForEachLive<Widget>(object, [&](const Widget& widget) { caught = caught || widget.Catches(local); });
    }
    return caught;
}

} // namespace grellan
