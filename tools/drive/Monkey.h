#pragma once

#include "drive/Finger.h"

#include <random>

namespace grellan {

// Plays at random, mostly on things that react. It keeps away from links and from whatever erases the town: from
// objects whose names end in "Link" or start with "Erase", and from all that is below them.
class Monkey {
public:
    explicit Monkey(Driver& driver);

    void Play(int gestures);

private:
    void Gesture();
    void Drag(Vec2 from, bool longPress);
    void Absence();

    int Roll(int sides) { return static_cast<int>(_dice() % sides); }
    Vec2 AnyPoint();
    Vec2 PickFrom(const std::vector<Vec2>& points);
    Vec2 AnyWidget();
    Vec2 AnyThing();

    Driver& _driver;
    Finger _finger;
    // Its own, so that the game draws the same numbers whoever plays.
    std::mt19937_64 _dice;
};

} // namespace grellan
