#pragma once

#include "drive/Finger.h"
#include "host/scene/SceneObject.h"

#include <map>
#include <random>

namespace grellan {

// Plays at random, mostly on things that react. It keeps away from links and from whatever erases the town: from
// objects whose names end in "Link" or start with "Erase", and from all that is below them.
class Monkey : public Tracked {
public:
    explicit Monkey(Driver& driver);

    // Reports the `deeds` that it has happened to do so far, and how often.
    Value Play(int gestures);

private:
    using Filter = bool (*)(const SceneObject&);

    void CountDeeds();

    void Gesture();
    void Touch(Vec2 point);
    void Drag(Vec2 from, bool longPress);
    void Carry(Vec2 from);
    void LetGo();
    void Wander();
    void Absence();

    int Roll(int sides) { return static_cast<int>(_dice() % sides); }
    std::vector<SceneObject*> Shuffled(Filter isWanted, SceneObject& within);
    // Where one of the active objects of that kind is on the screen, unless the interface covers them all.
    std::optional<Vec2> Reach(Filter isWanted, SceneObject& within);
    Vec2 Aim(Filter isWanted);
    Vec2 AnyPoint();

    Driver& _driver;
    Finger _finger;
    Ref<SceneObject> _screen;
    // Its own, so that the game draws the same numbers whoever plays.
    std::mt19937_64 _dice;
    std::map<std::string, int> _deeds;
};

} // namespace grellan
