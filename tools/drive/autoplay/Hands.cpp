/*
 * Turns named targets and scene objects into touches, drags and waits for the errands. The waiting
 * rests on Await, which lets frames pass between looks at a condition and ends in a Slip when
 * patience runs out or in an Interruption when news arrives. Widgets go through Reach, which waits
 * for a steady and uncovered point; things in the world go through Visit, which aims by ray cast.
 * PickUp leaves the finger down, so a LetGo has to follow.
 */
#include "drive/autoplay/Hands.h"

#include "drive/Targets.h"
#include "host/core/Lists.h"
#include "host/input/Input.h"
#include "host/platform/Screen.h"
#include "host/render/Camera.h"
#include "host/scene/Scene.h"
#include "host/tween/Tween.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/ScrollRect.h"
#include "host/widgets/Widgets.h"
#include "ui/framework/windows/UIWindowAnimated.h"
#include "ui/hud/flying/FlyingResource.h"
#include "ui/hud/flying/FlyingResourcesManager.h"
#include "world/selection/RayCastHelperSmall.h"

namespace grellan {

namespace {

// Await looks once in 6 frames, so its 100 glances last 600 frames.
constexpr int GlanceFrames = 6;
// Longer than an advertisement.
constexpr int MostGlances = 100;
constexpr int MostWindows = 6;
// Pixels between two glances. Bubbles never stop bobbing.
constexpr float StillDistance = 4;
constexpr int AimingTries = 120;
constexpr float GoldenAngle = 2.4f;

// As shares of the screen's shorter side
constexpr float AimingStep = 0.012f;
constexpr float SwipeLength = 0.3f;
constexpr float PullLength = 0.3f;

constexpr double SwipeRestSeconds = 0.2;

float Pixels(float share)
{
    return share * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
}

std::optional<Vec2> TouchPoint(SceneObject& widget)
{
    const auto point = widget.IsActive() ? Targets::PointOf(widget) : std::nullopt;
    // A covered widget counts as out of reach: the topmost widget at its point must be the widget
    // itself or a part of it.
    const auto top = point ? Widgets::TopmostAt(*point) : nullptr;
    return top && top->IsWithin(widget) ? point : std::nullopt;
}

Ref<SceneObject> Touchable(std::string_view target)
{
    for (const auto& match : Targets::FindAll(target)) {
        if (TouchPoint(*match))
            return match;
    }
    return {};
}

bool Selects(Vec2 point, const SceneObject& thing)
{
    const Ray ray = Camera::Main()->ScreenPointToRay(point);
    RayCastHelperSmall::RayCast(ray.origin, ray.direction, RayCastHelperSmall::Reach, {"Default", "Minion"},
                                TriggerMode::Ignore);
    const auto hits = RayCastHelperSmall::HitList();
    return !hits.empty() && hits.front().collider->Object().IsWithin(thing);
}

// Bees and minions move on while the finger comes down.
bool SurelySelects(Vec2 point, const SceneObject& thing)
{
    const float margin = Pixels(AimingStep);
    // The middle and four points one step away must all hit the thing, so a point at its very edge
    // is refused. With a shorter side of 1000 pixels the step is 12.
    const std::array offsets{Vec2(0, 0), Vec2(margin, 0), Vec2(-margin, 0), Vec2(0, margin), Vec2(0, -margin)};
    return std::ranges::all_of(offsets, [&](Vec2 offset) { return Selects(point + offset, thing); }) &&
           !Widgets::IsOverUI(point);
}

// From the middle of the thing outwards in a spiral, to where nothing stands in front of it.
std::optional<Vec2> AimAt(SceneObject& thing)
{
    const auto middle = Targets::PointOf(thing);
    for (int i = 0; middle && i < AimingTries; ++i) {
        const auto turn = static_cast<float>(i);
        const Vec2 direction{std::cos(turn * GoldenAngle), std::sin(turn * GoldenAngle)};
        // The radius grows with the root of the try, which spaces the points evenly. With a
        // shorter side of 1000 pixels, try 0 is the middle, try 25 lies 60 pixels out and try 119
        // about 131.
        const Vec2 point = *middle + direction * std::sqrt(turn) * Pixels(AimingStep);
        if (SurelySelects(point, thing))
            return point;
    }
    return std::nullopt;
}

} // namespace

// Hidden windows are collected too, since IsCalm has to notice them later when they slide in.
Hands::Hands(Driver& driver)
    : _driver(driver), _finger(driver),
      _windows(Scene::Root().GetComponentsInChildren<UIWindowAnimated>(Include::Inactive)),
      _flyingIcons(&Scene::FindComponent<FlyingResourcesManager>()->Object())
{}

void Hands::Tap(std::string_view target)
{
    Tap(Find(target));
}

void Hands::Tap(SceneObject& widget)
{
    _finger.Tap(Reach(widget));
}

SceneObject& Hands::Find(std::string_view target)
{
    std::vector<Ref<SceneObject>> matches;
    Await(target, [&] { return !(matches = Targets::FindAll(target)).empty(); });
    return *matches.front();
}

bool Hands::CanTouch(std::string_view target) const
{
    return bool(Touchable(target));
}

void Hands::CloseWindows()
{
    for (int closed = 0; closed < MostWindows; ++closed) {
        Settle();
        Ref<SceneObject> button;
        // The earlier name wins when several can be touched.
        for (const char* name : {"ButtonClose", "ButtonLater", "ButtonKeep", "PlacementControls/ButtonCancel"})
            button = button ? button : Touchable(name);
        if (!button)
            return;
        Tap(*button);
    }
    throw Slip("A window will not close");
}

void Hands::Visit(SceneObject& thing)
{
    // Tells whether the thing still exists: a bee may be gone between two glances, and the
    // condition then stays false until the wait ends in a Slip.
    const Ref<SceneObject> alive = &thing;
    Await("a clear view of " + thing.Name(), [&] { return alive && TryVisit(thing); });
}

bool Hands::TryVisit(SceneObject& thing)
{
    _driver.Look(thing);
    const auto point = AimAt(thing);
    if (!point)
        return false;
    _finger.Tap(*point);
    Settle();
    return true;
}

void Hands::TapBubble(SceneObject& owner, std::string_view bubble)
{
    _driver.Look(owner);
    Ref<SceneObject> found;
    Await(bubble, [&] { return bool(found = Touchable(bubble)); });
    Tap(*found);
    Settle();
}

void Hands::LookAt(Vec3 place)
{
    _driver.Look(place);
}

Vec2 Hands::PointOver(Vec3 place)
{
    return Camera::Main()->WorldToScreenPoint(place);
}

void Hands::PickUp(SceneObject& widget, std::optional<Vec2> to)
{
    const Vec2 point = Reach(widget);
    _finger.Press(point);
    _finger.FlickTo(to.value_or(point + Vec2(0, Pixels(PullLength))));
}

void Hands::MoveTo(std::string_view target)
{
    const auto point = Targets::PointOf(Find(target));
    if (!point)
        throw Slip("{} is off screen", target);
    MoveTo(*point);
}

void Hands::LetGo()
{
    // Does nothing with the finger up, so Tidy can call it at any time.
    if (Input::PointerHeld())
        _finger.Release();
}

void Hands::Settle()
{
    Await("calm", [this] { return IsCalm(); });
}

void Hands::Await(std::string_view what, const Condition& isSo)
{
    for (int glance = 0; glance < MostGlances; ++glance) {
        // News is checked before the condition, so an Interruption wins even when the condition
        // already holds.
        if (IsInterrupted && IsInterrupted())
            throw Interruption();
        if (isSo())
            return;
        _driver.Frames(GlanceFrames);
    }
    throw Slip("Waited in vain for {}", what);
}

void Hands::Achieve(const std::string& deed, const Condition& isDone, int times)
{
    // Asked before Await, so a deed that brings on a level-up at once is still tallied instead of
    // being lost to the Interruption.
    if (!isDone())
        Await(deed, isDone);
    Note(deed, times);
}

Vec2 Hands::Reach(SceneObject& widget)
{
    const Ref<SceneObject> alive = &widget;
    std::optional<Vec2> point;
    Await("a touch of " + widget.Name(), [&] {
        // Two glances in a row must give points less than 4 pixels apart. A glance without a point
        // clears the earlier one, so the comparison starts afresh.
        const auto before = std::exchange(point, alive ? TouchPoint(widget) : std::nullopt);
        if (alive && !point && IsCalm())
            ScrollTowards(widget);
        return point && before && glm::distance(*point, *before) < StillDistance;
    });
    return *point;
}

void Hands::ScrollTowards(SceneObject& widget)
{
    const auto list = widget.GetComponentInParent<ScrollRect>();
    const auto middle = list && list->Range() > 0 ? TouchPoint(list->Object()) : std::nullopt;
    if (!middle)
        return;
    const Rect view = list->GetComponent<RectTransform>()->GetRect();
    const Vec2 offset = Vec2(list->Object().InverseTransformPoint(widget.Position())) - view.Center();
    // A list counts as horizontal when its content is more than a pixel wider than the view. The
    // finger moves against the offset: for a widget right of the centre it drags to the left.
    const Vec2 axis = list->Content().GetRect().Size().x > view.Size().x + 1 ? Vec2(1, 0) : Vec2(0, 1);
    _finger.Press(*middle);
    _finger.MoveTo(*middle - glm::sign(offset) * axis * Pixels(SwipeLength));
    Wait(SwipeRestSeconds);
    _finger.Release();
}

bool Hands::IsCalm() const
{
    // A window may have been destroyed since the constructor collected it, hence the null test.
    const auto isSliding = [](const auto& window) { return window && window->Animating(); };
    return !_flyingIcons->GetComponentInChildren<FlyingResource>() && std::ranges::none_of(_windows, isSliding) &&
           !Tween::IsTweening(Camera::Main()->Object().Parent());
}

} // namespace grellan
