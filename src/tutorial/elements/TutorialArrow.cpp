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
    if (const auto frame = object.GetComponent<RectTransform>())
        return frame->LocalToScreen();
    return Camera::Main()->WorldToScreenPoint(object.Position());
}

} // namespace

Ref<TutorialArrow> TutorialArrow::FindTemplate(const std::string& path)
{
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
    LateTick();
}

void TutorialArrow::Click()
{
    TakeParentsLayer();
    Animate("click");
}

void TutorialArrow::Hide()
{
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
    DragThrough(start, startOffset, std::array{Ref(&end)}, endOffset, duration);
}

void TutorialArrow::DragThrough(const SceneObject& start, Vec2 startOffset,
                                std::span<const Ref<const SceneObject>> ends, Vec2 endOffset, float duration)
{
    const Canvas& canvas = *Object().Parent()->GetComponentInParent<Canvas>();
    Object().SetParent(&canvas.Object());
    TakeParentsLayer();

    RectTransform::SettleLayouts();
    std::vector<Vec3> way{LocalPointOf(ScreenPointOf(start), startOffset)};
    std::vector<Vec3> left;
    for (const auto& end : ends)
        left.push_back(LocalPointOf(ScreenPointOf(*end), endOffset));
    float length = 0;
    // As a finger would: on to the nearest that is left
    while (!left.empty()) {
        const auto nearest = std::ranges::min_element(
            left, {}, [&](const Vec3& point) { return glm::distance(Vec2(way.back()), Vec2(point)); });
        length += glm::distance(way.back(), *nearest);
        way.push_back(*nearest);
        left.erase(nearest);
    }
    _stroke = Stroke{};
    for (const Vec3& point : way)
        _stroke->Points.push_back(canvas.Frame().LocalToScreen(point));
    Object().SetLocalRotation(NoRotation);
    Object().SetLocalPosition(way.front());
    Animate("dragStart");

    _dragDropSequence.Kill();
    auto sequence = Tween::Sequence(Object())
                        .Append(Tween::LocalMove(Object(), way.front(), 0))
                        .AppendCallback({this, [this] { Animate("dragStart"); }})
                        .AppendInterval(PauseSeconds);
    for (std::size_t leg = 1; leg < way.size(); ++leg) {
        const float share = length > 0 ? glm::distance(way[leg - 1], way[leg]) / length : 1.0f / float(ends.size());
        sequence.Append(Tween::LocalMove(Object(), way[leg], duration * share).WithEase(Ease::Linear));
    }
    _dragDropSequence = sequence.AppendCallback({this, [this] { Animate("dragEnd"); }})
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
    return {RectTransform::Of(*Object().Parent()).ScreenToLocal(screen) + offset, 0};
}

} // namespace grellan
