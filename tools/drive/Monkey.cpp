/*
 * Makes random gestures by asking the scene for objects that pass a filter, shuffling them and
 * aiming at the first one that nothing covers. Play sets the pace and calls Gesture, which picks
 * one action; Touch, Drag and Carry then work through the finger. Every choice draws from the same
 * dice, so adding, removing or reordering a roll changes all the play that follows. Meanwhile the
 * game's events count the deeds.
 */
#include "drive/Monkey.h"

#include "drive/Targets.h"
#include "drive/WayOut.h"
#include "framework/GameEvents.h"
#include "framework/kit/OpenHyperlinks.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "host/core/Clock.h"
#include "host/core/Lists.h"
#include "host/platform/Screen.h"
#include "host/scene/Scene.h"
#include "host/widgets/InputField.h"
#include "host/widgets/Widgets.h"
#include "ui/framework/UICanvas.h"
#include "ui/hud/navigation/UIBuildingItem.h"
#include "ui/production/UIProductSlot.h"
#include "ui/widgets/drag/UIDraggable.h"

namespace grellan {

namespace {

constexpr std::array AbsenceSeconds = {1, 20, 120, 900, 4 * 3600, 30 * 3600};
constexpr std::array Names = {"Toffee",    "",           "<color=red>x</color>",
                              "Ириска 飴", "a;b,c\"d\\", "WWWWWWWWWWWWWWWWWWWWWWWW"};
// Pressed more often than chance would have it, because they lead further into the game.
constexpr std::array<std::string_view, 16> Inviting = {
    "ButtonBuildMenu", "ButtonBuildings", "ButtonEcolab", "ButtonDecoration", "ButtonOk",       "ButtonConfirm",
    "ButtonSend",      "ButtonBuy",       "ButtonClaim",  "ButtonUpgrade",    "ButtonAddPlace", "ButtonRemove",
    "ButtonCreate",    "ButtonCreateNew", "ButtonChoose", "ButtonCollect"};
constexpr float SlowFrameTime = 0.1f;
// Of the screen's height
constexpr float PullOutDistance = 0.15f;

// Climbs from the object to the root, so one forbidden ancestor is enough. A null object ends the
// climb and is allowed, which also covers points where there is no widget.
bool IsForbidden(const Ref<SceneObject>& object)
{
    return object && (object->Name().starts_with("Erase") || object->Name().ends_with("Link") ||
                      object->GetComponent<OpenHyperlinks>() || IsForbidden(object->Parent()));
}

template <class... Kinds>
bool Is(const SceneObject& object)
{
    return (... || bool(object.GetComponent<Kinds>()));
}

bool IsInviting(const SceneObject& object)
{
    return Contains(Inviting, object.Name());
}

constexpr auto IsPortable = Is<UIProductSlot, UIBuildingItem, UIDraggable>;

bool IsPlaceToDrop(const SceneObject& object)
{
    const std::string& name = object.Name();
    return name.starts_with("Place") || name.ends_with("Pot") || Is<BuildingBehaviour, UIDragTarget>(object);
}

} // namespace

// The options must hold a seed by now. It is mixed with the frame count, so the same seed at the
// same frame plays the same way, while a later monkey in that run plays differently: seed 2 at
// frame 500 gives 2000506. Without a UICanvas the whole scene serves as the screen.
Monkey::Monkey(Driver& driver)
    : _driver(driver), _finger(driver), _dice(*driver.Options().host.seed * 1'000'003 + Clock::FrameCount())
{
    const auto canvas = Scene::FindComponent<UICanvas>();
    _screen = canvas ? &canvas->Object() : &Scene::Root();
    CountDeeds();
}

// Counting starts with construction and is not reset, so the deeds add up over several calls of
// Play. A deed that has not happened has no entry.
void Monkey::CountDeeds()
{
    const auto count = [this](auto& event, const char* deed) { event.Add(this, [this, deed] { ++_deeds[deed]; }); };
    count(GameEvents::ProductionStarted, "produce");
    count(GameEvents::BuildingCreated, "build");
    count(GameEvents::BuildingMoveConfirmed, "move");
    count(GameEvents::BuildingUpgraded, "upgrade");
    count(GameEvents::BuildingDestroyed, "sell");
    count(GameEvents::BlockerRemoved, "clear");
    count(GameEvents::BucketUsed, "scoop");
    count(GameEvents::CharacterJobCompleted, "deliver");
    count(GameEvents::CustomCandyCreated, "invent");
    count(GameEvents::MarketBuy, "market");
    count(GameEvents::VendorQuestCompleted, "vendor");
    count(GameEvents::OfferPurchased, "offer");
    count(GameEvents::MinionAdded, "hire");
    count(GameEvents::PlayerLevelUpClaimed, "level");
}

Value Monkey::Play(int gestures)
{
    const float usualFrame = _driver.SecondsPerFrame();
    for (int i = 0; i < gestures; ++i) {
        // One gesture in twelve runs at the normal frame time, the others at 0.1 s per frame.
        // After half of the gestures no extra frame follows, after the rest 0 to 5. The caller's
        // frame time is put back at the end.
        _driver.SetSecondsPerFrame(Roll(12) == 0 ? Driver::FrameTime : SlowFrameTime);
        Gesture();
        // Often before the last gesture's animations are over, which is where the faults are.
        _driver.Frames(Roll(2) * Roll(6));
    }
    _driver.SetSecondsPerFrame(usualFrame);

    Value deeds = Value::Map();
    for (const auto& [deed, times] : _deeds)
        deeds.Set(deed, times);
    return Value::Map({{"deeds", deeds}});
}

void Monkey::Gesture()
{
    // The first choice that applies ends the gesture. Each roll comes before its search, so the
    // scene is searched only when the roll asks for it, and a search that finds nothing falls
    // through to the next choice.
    if (InputField::Focused() && Roll(2) == 0)
        return _finger.Type(Names[Roll(Count(Names))]);
    if (const auto item = Roll(2) == 0 ? Reach(IsPortable, *_screen) : std::nullopt)
        return Carry(*item);
    if (const auto button = Roll(4) == 0 ? Reach(IsInviting, *_screen) : std::nullopt)
        return _finger.Tap(*button);

    // One roll is shared by all the ranges below, so their order matters. With the town in sight,
    // 0 to 39 touch pointer handlers and 40 to 77 selectables or buildings. With the middle
    // covered, handlers get 0 to 69, while 70 to 77 fall through to any point and 94 to the wait.
    // 97 to 99 are absences.
    const int roll = Roll(100);
    const bool isTownInSight = !Widgets::IsOverUI(Vec2(Screen::Size()) / 2.0f);
    if (roll < 40 || (roll < 70 && !isTownInSight))
        return Touch(Aim(Is<IPointerDownHandler>));
    if (roll < 78 && isTownInSight)
        return Touch(Aim(roll % 2 == 0 ? Is<ISelectable> : Is<BuildingBehaviour>));
    if (roll < 88)
        return Touch(AnyPoint());
    if (roll < 92)
        return Wander();
    if (roll < 94)
        return _finger.Wheel(Roll(5) - 2);
    // The spread runs from 0.6 to 1.5 and the shift from -45 to 44 pixels.
    if (roll < 95 && isTownInSight)
        return _finger.Pinch(0.6f + static_cast<float>(Roll(10)) / 10, static_cast<float>(Roll(90) - 45));
    roll < 97 ? _driver.Wait(Roll(3)) : Absence();
}

void Monkey::Touch(Vec2 point)
{
    // What lies topmost at the point decides, not the object that was aimed at, since that is what
    // would get the tap.
    if (IsForbidden(Widgets::TopmostAt(point)))
        return;
    // 0 to 9 tap, 10 drags, and 11 drags after a long press.
    const int manner = Roll(12);
    manner < 10 ? _finger.Tap(point) : Drag(point, manner == 11);
}

void Monkey::Drag(Vec2 from, bool longPress)
{
    longPress ? _finger.LongPress(from) : _finger.Press(from);
    for (int stops = 1 + Roll(2); stops > 0; --stops)
        _finger.MoveTo(Roll(2) == 0 ? AnyPoint() : Aim(Is<ISelectable, Widget>));
    LetGo();
}

void Monkey::Carry(Vec2 from)
{
    _finger.Press(from);
    // Pulls straight up first, by 150 pixels on a screen 1000 high, and only then heads for one or
    // two stops. Three stops in four aim at a place to drop.
    _finger.MoveTo(from + Vec2(0, PullOutDistance * static_cast<float>(Screen::Height())));
    for (int stops = 1 + Roll(2); stops > 0; --stops)
        _finger.MoveTo(Roll(4) == 0 ? AnyPoint() : Aim(IsPlaceToDrop));
    LetGo();
}

void Monkey::LetGo()
{
    // Once in twenty times the game is left with the finger still down, and the release comes only
    // after the return.
    if (Roll(20) == 0)
        Absence();
    _finger.Release();
}

// Random drags alone would leave the camera at the edge of the map for most of the time.
void Monkey::Wander()
{
    const auto buildings = Shuffled(Is<BuildingBehaviour>, Scene::Root());
    if (!buildings.empty() && WayOut::IsInTown())
        _driver.Look(*buildings.front());
}

void Monkey::Absence()
{
    _driver.Away(AbsenceSeconds[Roll(Count(AbsenceSeconds))]);
}

// Returns plain pointers that own nothing, so use them before running another frame, in which
// objects may be destroyed.
std::vector<SceneObject*> Monkey::Shuffled(Filter isWanted, SceneObject& within)
{
    std::vector<SceneObject*> objects;
    within.Visit(Include::ActiveOnly, [&](SceneObject& object) {
        if (isWanted(object))
            objects.push_back(&object);
    });
    std::ranges::shuffle(objects, _dice);
    return objects;
}

std::optional<Vec2> Monkey::Reach(Filter isWanted, SceneObject& within)
{
    for (SceneObject* object : Shuffled(isWanted, within)) {
        if (const auto point = Targets::UncoveredPointOf(*object))
            return point;
    }
    return std::nullopt;
}

// Falls back to a random point when no wanted object is active and uncovered, so there is always
// something to touch.
Vec2 Monkey::Aim(Filter isWanted)
{
    const auto point = Reach(isWanted, Scene::Root());
    return point ? *point : AnyPoint();
}

Vec2 Monkey::AnyPoint()
{
    const int x = Roll(Screen::Width());
    return {x, Roll(Screen::Height())};
}

} // namespace grellan
