#pragma once

#include "drive/Finger.h"
#include "host/scene/SceneObject.h"

#include <functional>
#include <map>

namespace grellan {

class UIWindowAnimated;

// A gesture found nothing to land on, or did not do what it should have.
struct Slip : Error {
    using Error::Error;
};

// The game has something to say, such as a new level, and the errand has to wait.
struct Interruption {};

// The gestures of a player who looks first: they wait for a button to arrive, scroll to it, and aim past what is in
// the way. They also keep count of what they have achieved.
class Hands {
public:
    using Condition = std::function<bool()>;

    explicit Hands(Driver& driver);

    // On the screen. A target is named as in a script.
    void Tap(std::string_view target);
    void Tap(SceneObject& widget);
    // The first of that name that is there; it may be scrolled out of sight.
    SceneObject& Find(std::string_view target);
    bool CanTouch(std::string_view target) const;
    void CloseWindows();

    // In the town
    void Visit(SceneObject& thing);
    // False when something stands in front of it just now.
    bool TryVisit(SceneObject& thing);
    void TapBubble(SceneObject& owner, std::string_view bubble);
    void LookAt(Vec3 place);
    static Vec2 PointOver(Vec3 place);

    // Dragging
    // Pulls it out of its list: straight up, or else to a point well above it.
    void PickUp(SceneObject& widget, std::optional<Vec2> to = {});
    void MoveTo(Vec2 point) { _finger.FlickTo(point); }
    void MoveTo(std::string_view target);
    void LetGo();
    void Type(const std::string& text) { _finger.Type(text); }

    // Waiting
    void Wait(double seconds) { _driver.Wait(seconds); }
    // Until the icons have landed, and the windows and the camera have come to rest.
    void Settle();
    void Await(std::string_view what, const Condition& isSo);
    // The same, for something that counts in the report.
    void Achieve(const std::string& deed, const Condition& isDone, int times = 1);
    void Note(const std::string& deed, int times = 1) { _deeds[deed] += times; }
    const std::map<std::string, int>& Deeds() const { return _deeds; }

    // While this holds, a gesture throws an Interruption.
    Condition IsInterrupted;

private:
    Vec2 Reach(SceneObject& widget);
    void ScrollTowards(SceneObject& widget);
    bool IsCalm() const;

    Driver& _driver;
    Finger _finger;
    std::vector<Ref<UIWindowAnimated>> _windows;
    Ref<SceneObject> _flyingIcons;
    std::map<std::string, int> _deeds;
};

} // namespace grellan
