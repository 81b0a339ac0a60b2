/*
 * Places the tutorial's arrow over a town point or between two objects, and drives its animation
 * through triggers. Places are worked out as screen points and then turned into the parent's local
 * units, so the object needs a parent with a RectTransform. A town target is followed again on
 * every late tick, while a drag measures its two ends once and leaves the movement to a looping
 * tween.
 */
#include "tutorial/elements/TutorialArrow.h"

#include "framework/scene/ExtendedBehavior.h"
#include "host/render/Camera.h"
#include "host/scene/Scene.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasWalk.h"

namespace grellan {

namespace {

constexpr float PauseSeconds = 0.5f;

Vec2 ScreenPointOf(const SceneObject& object)
{
    // Widgets convert through their own frame, while objects without a RectTransform are projected
    // by the main camera.
    if (const auto frame = object.GetComponent<RectTransform>())
        return frame->LocalToScreen();
    return Camera::Main()->WorldToScreenPoint(object.Position());
}

} // namespace

Ref<TutorialArrow> TutorialArrow::FindTemplate(const std::string& path)
{
    // Null both when the path leads nowhere and when the object there has no TutorialArrow.
    const auto original = Scene::FindTemplate(path);
    return original ? original->GetComponent<TutorialArrow>() : nullptr;
}

void TutorialArrow::OnCreated()
{
    VostrelBehaviour::OnCreated();
    _image = Object().GetComponentInChildren<Image>();
}

Vec2 TutorialArrow::ShownTip() const
{
    return CanvasWalk::PlacementOf(_image ? _image->Object() : Object()).Project({});
}

void TutorialArrow::Set3DTarget(Vec3 target, Vec2 offset)
{
    _3DTarget = target;
    _offset = offset;
    // Places the arrow at once instead of leaving it at its old place until the next late tick.
    LateTick();
}

void TutorialArrow::Click()
{
    TakeParentsLayer();
    Animate("click");
}

void TutorialArrow::Hide()
{
    // Stopped before the hide trigger is set, since its callbacks would otherwise go on setting
    // drag triggers and its moves would go on shifting the object.
    _dragDropSequence.Kill();
    _stroke.reset();
    if (_animator) {
        _animator->ResetTrigger("drag");
        _animator->ResetTrigger("click");
    }
    Animate("hide");
}

void TutorialArrow::DragFromTo(const SceneObject& start, Vec2 startOffset, const SceneObject& end, Vec2 endOffset,
                               float duration)
{
    const Canvas& canvas = *Object().Parent()->GetComponentInParent<Canvas>();
    Object().SetParent(&canvas.Object());
    // Has to follow the change of parent, because the layer is read from the new one.
    TakeParentsLayer();

    // Pending layout changes could still shift either end, so they are applied before the places
    // are read.
    RectTransform::SettleLayouts();
    const Vec3 from = LocalPointOf(ScreenPointOf(start), startOffset);
    const Vec3 to = LocalPointOf(ScreenPointOf(end), endOffset);
    _stroke = {canvas.Frame().LocalToScreen(from), canvas.Frame().LocalToScreen(to)};
    Object().SetLocalRotation(NoRotation);
    Object().SetLocalPosition(from);
    Animate("dragStart");

    _dragDropSequence.Kill();
    // The move of zero length puts the hand back at the start of each loop. With a duration of 1,
    // a loop takes 0.5 + 1 + 0.5 = 2 seconds.
    _dragDropSequence = Tween::Sequence(Object())
                            .Append(Tween::LocalMove(Object(), from, 0))
                            .AppendCallback({this, [this] { Animate("dragStart"); }})
                            .AppendInterval(PauseSeconds)
                            .Append(Tween::LocalMove(Object(), to, duration).WithEase(Ease::Linear))
                            .AppendCallback({this, [this] { Animate("dragEnd"); }})
                            .AppendInterval(PauseSeconds)
                            .Looped(Tween::Forever);
}

// Late, because tweens move the camera.
void TutorialArrow::LateTick()
{
    if (_3DTarget)
        Object().SetLocalPosition(LocalPointOf(Camera::Main()->WorldToScreenPoint(*_3DTarget), _offset));
    if (_trail)
        _trail->AddPosition(Object().Position());
}

void TutorialArrow::TakeParentsLayer()
{
    ExtendedBehavior::SetLayer(Object(), Object().Parent()->GetLayer());
}

void TutorialArrow::Animate(const std::string& trigger)
{
    if (_animator)
        _animator->SetTrigger(trigger);
}

Vec3 TutorialArrow::LocalPointOf(Vec2 screen, Vec2 offset) const
{
    // The offset is added after the conversion, so it counts in the parent's units and not in
    // pixels.
    return {RectTransform::Of(*Object().Parent()).ScreenToLocal(screen) + offset, 0};
}

} // namespace grellan
