#pragma once

#include "drive/Finger.h"

namespace grellan {

class TutorialArrow;

// A newcomer who does what the tutorial shows and nothing else: reads on, taps right on an arrow's tip, copies the
// hand.
class TutorialFollower {
public:
    explicit TutorialFollower(Driver& driver) : _driver(driver) {}

    // Makes the gesture that is shown right now, if there is one.
    bool Step();
    // Waits up to so many seconds for something to be shown.
    bool Await(double seconds);
    // Makes at most so many gestures, waits for the next cue, and tells how many. It gives up after a long silence.
    int Follow(int mostGestures);

private:
    struct Cue {
        Vec2 At;
        std::optional<Vec2> DragTo;
        Ref<TutorialArrow> Hand;
    };

    std::optional<Cue> FindCue() const;

    Driver& _driver;
    Finger _finger{_driver};
    // A hand that outlasts its drag is not copied again.
    Ref<TutorialArrow> _copied;
};

} // namespace grellan
