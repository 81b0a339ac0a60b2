#include "drive/Monkey.h"

#include "drive/Targets.h"
#include "framework/kit/OpenHyperlinks.h"
#include "host/core/Clock.h"
#include "host/core/Lists.h"
#include "host/physics/Collider.h"
#include "host/platform/Screen.h"
#include "host/scene/Scene.h"
#include "host/widgets/InputField.h"
#include "host/widgets/Widgets.h"
#include "host/widgets/pointer/PointerHandlers.h"

namespace grellan {

namespace {

constexpr std::array AbsenceSeconds = {1, 20, 120, 900, 4 * 3600, 30 * 3600};
constexpr std::array Names = {"Toffee",    "",           "<color=red>x</color>",
                              "Ириска 飴", "a;b,c\"d\\", "WWWWWWWWWWWWWWWWWWWWWWWW"};

bool IsForbidden(const Ref<SceneObject>& object)
{
    return object && (object->Name().starts_with("Erase") || object->Name().ends_with("Link") ||
                      object->GetComponent<OpenHyperlinks>() || IsForbidden(object->Parent()));
}

// Where the active objects that have a T are on the screen, unless the interface covers them.
template <class T>
std::vector<Vec2> ReachablePoints()
{
    std::vector<Vec2> points;
    Scene::Root().Visit(Include::ActiveOnly, [&](SceneObject& object) {
        if (const auto point = object.GetComponent<T>() ? Targets::PointOf(object) : std::nullopt) {
            const auto cover = Widgets::TopmostAt(*point);
            if (!cover || cover->IsWithin(object))
                points.push_back(*point);
        }
    });
    return points;
}

} // namespace

Monkey::Monkey(Driver& driver)
    : _driver(driver), _finger(driver), _dice(*driver.Options().host.seed * 1'000'003 + Clock::FrameCount())
{}

void Monkey::Play(int gestures)
{
    for (int i = 0; i < gestures; ++i) {
        Gesture();
        // Often before the last gesture's animations are over, which is where the faults are.
        _driver.Frames(Roll(3) == 0 ? Roll(4) : Roll(40));
    }
}

void Monkey::Gesture()
{
    const int roll = Roll(100);
    const Vec2 point = roll < 55 ? AnyWidget() : roll < 80 ? AnyThing() : AnyPoint();
    if (IsForbidden(Widgets::TopmostAt(point)))
        return;

    if (roll < 90) {
        const int manner = Roll(10);
        return manner < 7 ? _finger.Tap(point) : Drag(point, manner == 9);
    }
    if (roll < 92)
        return _finger.Wheel(Roll(5) - 2);
    if (roll < 93 && !Widgets::IsOverUI(Vec2(Screen::Size()) / 2.0f))
        return _finger.Pinch(0.6f + static_cast<float>(Roll(10)) / 10, static_cast<float>(Roll(90) - 45));
    if (roll < 95 && InputField::Focused())
        return _finger.Type(Names[Roll(Count(Names))]);
    roll < 97 ? _driver.Wait(Roll(4)) : Absence();
}

void Monkey::Drag(Vec2 from, bool longPress)
{
    longPress ? _finger.LongPress(from) : _finger.Press(from);
    for (int stops = 1 + Roll(3); stops > 0; --stops) {
        const int kind = Roll(3);
        _finger.MoveTo(kind == 0 ? AnyPoint() : kind == 1 ? AnyThing() : PickFrom(ReachablePoints<Widget>()));
    }
    if (Roll(20) == 0)
        Absence();
    _finger.Release();
}

void Monkey::Absence()
{
    _driver.Away(AbsenceSeconds[Roll(Count(AbsenceSeconds))]);
}

Vec2 Monkey::AnyPoint()
{
    const int x = Roll(Screen::Width());
    return {x, Roll(Screen::Height())};
}

Vec2 Monkey::PickFrom(const std::vector<Vec2>& points)
{
    return points.empty() ? AnyPoint() : points[Roll(Count(points))];
}

Vec2 Monkey::AnyWidget()
{
    return PickFrom(ReachablePoints<IPointerDownHandler>());
}

Vec2 Monkey::AnyThing()
{
    return PickFrom(ReachablePoints<Collider>());
}

} // namespace grellan
